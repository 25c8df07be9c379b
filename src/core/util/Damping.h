#pragma once

#include <limits>

namespace volleyn {

/// Moves a value towards a target as a damped spring, a frame at a time.
class Damping {
public:
    static constexpr float FastFriction = 80;
    static constexpr float TouchFriction = 50;
    static constexpr float AnimationFriction = 30;
    static constexpr float SlowFriction = 15;
    static constexpr float DefaultTolerance = 0.001f;
    static constexpr float InvalidGravity = std::numeric_limits<float>::lowest();

    Damping() : Damping(0, TouchFriction) {}
    Damping(float overshoot, float friction);

    /// With an overshoot of 0 the spring is critically damped; with more, it swings past the target.
    void SetFriction(float overshoot, float friction);
    void RevertToInitFriction() { SetFriction(_initOvershoot, _initFriction); }

    void Reset(float value, float velocity, float target);
    /// Finishes where the value is.
    void Stop();
    /// Steps by dt seconds, a thirtieth at most, and answers the new value.
    float Next(float dt);

    bool Finished() const { return _finished; }
    /// The value has been snapped onto the target, and the next step will finish.
    bool FinishNextFrame() const { return _finishNextFrame; }
    float Friction() const { return _friction; }
    /// The seconds stepped since the last Reset.
    float Time() const { return _time; }
    float LastValue() const { return _lastValue; }
    float Delta() const { return _value - _lastValue; }

    float Value() const { return _value; }
    float Velocity() const { return _velocity; }
    float Target() const { return _target; }
    void SetValue(float value);
    void SetVelocity(float velocity);
    void SetTarget(float target);

    /// How near to the target is near enough.
    float Tolerance() const { return _tolerance; }
    void SetTolerance(float tolerance) { _tolerance = tolerance; }
    /// A constant acceleration in place of the spring, unless it is InvalidGravity.
    float Gravity() const { return _gravity; }
    void SetGravity(float gravity) { _gravity = gravity; }

private:
    struct State {
        float x;
        float v;
    };

    struct Derivative {
        float dx;
        float dv;
    };

    float Acceleration(State state) const;
    Derivative EvaluateState(State state) const { return {state.v, Acceleration(state)}; }
    /// In the state that the given derivative leads to after dt.
    Derivative EvaluateStateWithDerivative(State state, float dt, Derivative derivative) const;
    State IntegrateState(State state, float dt) const;

    float _initOvershoot;
    float _initFriction;
    float _tolerance = DefaultTolerance;
    float _gravity = InvalidGravity;
    float _tension = 0;
    float _friction = 0;
    float _overshoot = 0;
    float _lastValue = 0;
    float _value = 0;
    float _target = 0;
    float _velocity = 0;
    float _time = 0;
    bool _finished = true;
    bool _finishNextFrame = false;
};

}  // namespace volleyn
