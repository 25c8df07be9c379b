#pragma once

/// Easing functions: each takes a progress from 0 to 1 and is 0 at its start and 1 at its end.
namespace volleyn::Ease {

constexpr float In(float t) {
    return t * t * t;
}

constexpr float Out(float t) {
    return 1 - In(1 - t);
}

constexpr float InOut(float t) {
    return t * t * (3 - 2 * t);
}

/// Shoots past the end and settles back.
constexpr float OutBack(float t, float overshoot = 1.7f) {
    const float u = t - 1;
    return 1 + u * u * ((overshoot + 1) * u + overshoot);
}

/// The progress of a phase that runs from `start` to `end`, for building a sequence out of one time.
constexpr float Phase(float time, float start, float end) {
    return time <= start ? 0 : time >= end ? 1 : (time - start) / (end - start);
}

}  // namespace volleyn::Ease
