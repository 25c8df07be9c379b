#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/animation/Interpolator.h"
#include "platform/math/Math.h"

namespace volleyn {

/// One channel of a key-frame animation. Records in rising order play once and hold the last; a last record that goes
/// back in time makes the channel loop from there.
class UIAnimationFrame {
public:
    /// `frames` holds at least one record of `component` numbers: a time in frames, then one or two values.
    UIAnimationFrame(std::string type, int component, std::vector<float> frames,
                     std::shared_ptr<Interpolator> interpolator);

    /// A channel of one value gives it as both x and y.
    Vec2 Interpolate(float time) const;
    void Print() const;

private:
    float LocalTime(float time) const;

    std::string type;
    int component;
    std::vector<float> frames;
    std::shared_ptr<Interpolator> interpolator;
    float wrapFrame = 0;
    float lastFrame = 0;
};

}  // namespace volleyn
