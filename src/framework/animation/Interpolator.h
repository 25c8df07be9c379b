/*
 * Holds simple easing curves behind one call, so that callers need not know which curve they have.
 * Ease-out is ease-in turned about the middle, and ease-in-out joins a half-size copy of each.
 * None of the curves clamps its input.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace volleyn {

/// Maps a progress from 0 to 1 to an eased progress.
class Interpolator {
public:
    virtual ~Interpolator() = default;
    virtual float Interpolate(float t) = 0;
};

class LinearInterpolator : public Interpolator {
public:
    float Interpolate(float t) override { return t; }
};

/// Swings about zero, for shakes.
class SinInterpolator : public Interpolator {
public:
    explicit SinInterpolator(float periods) : mPeriods(periods) {}
    // A whole number of periods brings the swing back to about zero at t = 1.
    float Interpolate(float t) override { return std::sin(t * 2 * std::numbers::pi_v<float> * mPeriods); }

private:
    float mPeriods;
};

class EaseInInterpolator : public Interpolator {
public:
    explicit EaseInInterpolator(float power) : mPower(power) {}
    // A negative t gives NaN unless the power is whole.
    float Interpolate(float t) override { return std::pow(t, mPower); }

private:
    float mPower;
};

class EaseOutInterpolator : public Interpolator {
public:
    explicit EaseOutInterpolator(float power) : mPower(power) {}
    float Interpolate(float t) override { return 1 - std::pow(1 - t, mPower); }

private:
    float mPower;
};

class EaseInOutInterpolator : public Interpolator {
public:
    explicit EaseInOutInterpolator(float power) : mPower(power) {}
    float Interpolate(float t) override {
        // The halves meet at 0.5. With power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
        return t <= 0.5f ? std::pow(2 * t, mPower) / 2 : 1 - std::pow(2 - 2 * t, mPower) / 2;
    }

private:
    float mPower;
};

}  // namespace volleyn
