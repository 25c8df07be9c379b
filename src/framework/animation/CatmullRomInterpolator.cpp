/*
 * Evaluates a curve through timed records by turning the segment around a time into a cubic Bezier
 * piece. The one-value and two-value calls wrap the general one, which picks the given or the
 * stored frames and converts a normalized time. Below tension 1 the spline is followed; at 1 the
 * keys are blended in straight lines. Following the spline overwrites the inherited x control
 * points, so an evaluation changes the object.
 */
#include "framework/animation/CatmullRomInterpolator.h"

#include <array>
#include <stdexcept>
#include <tuple>

#include <fmt/core.h>

#include "framework/animation/KeyRecords.h"

namespace volleyn {

void CatmullRomInterpolator::SetFrames(int components, std::vector<float> frames) {
    if (components < 2) throw std::invalid_argument(fmt::format("components={} is less than 2.", components));
    mComponents = components;
    mFrames = std::move(frames);
}

float CatmullRomInterpolator::Interpolate(float t) {
    return mFrames.empty() ? 0 : Interpolate1D({}, t, true);
}

float CatmullRomInterpolator::Interpolate1D(std::span<const float> frames, float t, bool timeNormalized) {
    std::array<float, 1> values{};
    // A record here is two numbers, the time and one value.
    Interpolate(frames, 2, values, t, timeNormalized);
    return values[0];
}

Vec2 CatmullRomInterpolator::Interpolate2D(std::span<const float> frames, float t, bool timeNormalized) {
    std::array<float, 2> values{};
    Interpolate(frames, 3, values, t, timeNormalized);
    return {values[0], values[1]};
}

void CatmullRomInterpolator::Interpolate(std::span<const float> frames, int component, std::span<float> dst, float t,
                                         bool timeNormalized) {
    if (frames.empty() && mFrames.empty()) {
        throw std::logic_error("Argument frames is null, and method setFrames is not called.");
    }
    const KeyRecords records = frames.empty() ? KeyRecords(mFrames, mComponents) : KeyRecords(frames, component);
    // dst is left untouched, so the wrappers return the zeros they started with.
    if (records.Count() == 0) return;
    // With a last key at time 40, a normalized 0.5 becomes 20.
    const float time = timeNormalized ? Clamp01(t) * records.Time(records.Count() - 1) : t;
    dst = dst.first(std::min<std::size_t>(dst.size(), records.ValueCount()));
    if (mTension < 1) return FollowSpline(records, time, dst);

    const int end = records.SegmentEnd(time);
    const float progress = std::max(records.Progress(end, time), 0.0f);
    for (int which = 0; float& value : dst) value = records.Blend(end, which++, progress);
}

// Time is a spline too, so that the speed stays smooth across unevenly spaced keys.
void CatmullRomInterpolator::FollowSpline(const KeyRecords& records, float time, std::span<float> dst) {
    const int end = records.SegmentEnd(time);
    // At tension 0, pull is 1/6: for keys 0, 10, 20 and 30 the middle segment gets the points 10,
    // 13.33, 16.67 and 20.
    const auto controlPoints = [&, pull = (1 - mTension) / 6](auto at) {
        const float from = at(end - 1), to = at(end);
        return std::tuple{from, from + pull * (to - at(end - 2)), to - pull * (at(end + 1) - from), to};
    };
    std::tie(x0, x1, x2, x3) = controlPoints([&](int index) { return records.Time(index); });
    // SolveX reads the members set just above, so this order matters.
    const float u = SolveX(time);
    for (int which = 0; which < std::ssize(dst); ++which) {
        const auto [p0, p1, p2, p3] = controlPoints([&](int index) { return records.Value(index, which); });
        dst[which] = Bezier(p0, p1, p2, p3, u);
    }
}

}  // namespace volleyn
