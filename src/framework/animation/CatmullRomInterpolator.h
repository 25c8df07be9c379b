#pragma once

#include <span>
#include <vector>

#include "framework/animation/CubicBezierInterpolator.h"
#include "platform/math/Math.h"

namespace volleyn {

class KeyRecords;

/// A spline through key frames: records of `component` numbers, a time followed by values. Where no frames are given
/// it uses those of SetFrames, and throws when there are none. A normalized time runs from 0 to 1 over all the frames.
class CatmullRomInterpolator : public CubicBezierInterpolator {
public:
    float Tension() const { return mTension; }
    /// From 0, the roundest, to 1, straight lines.
    void SetTension(float value) { mTension = Clamp01(value); }
    void SetFrames(int components, std::vector<float> frames);

    /// The first value of the stored frames at a normalized time; 0 without frames.
    float Interpolate(float t) override;
    float Interpolate1D(std::span<const float> frames, float t, bool timeNormalized);
    Vec2 Interpolate2D(std::span<const float> frames, float t, bool timeNormalized);
    /// Fills as much of dst as a record has values.
    void Interpolate(std::span<const float> frames, int component, std::span<float> dst, float t, bool timeNormalized);

private:
    void FollowSpline(const KeyRecords& records, float time, std::span<float> dst);

    float mTension = 0;
    std::vector<float> mFrames;
    int mComponents = 0;
};

}  // namespace volleyn
