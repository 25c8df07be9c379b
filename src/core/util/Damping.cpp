/*
 * Integrates a damped spring, or a constant acceleration in its place, one bounded step per call
 * of Next. The end takes two calls: one snaps the value onto the target, and the following one
 * reports the finish. A new target wakes a finished motion, and so does a value off the target or
 * a velocity other than 0.
 */
#include "core/util/Damping.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace volleyn {
namespace {

constexpr float kDefaultStep = 1.0f / 60;
constexpr float kLongestStep = 1.0f / 30;

}  // namespace

Damping::Damping(float overshoot, float friction) : _initOvershoot(overshoot), _initFriction(friction) {
    SetFriction(overshoot, friction);
}

void Damping::SetFriction(float overshoot, float friction) {
    _friction = std::max(friction, 0.0f);
    _overshoot = overshoot;
    // Critical damping needs a tension of friction squared over 4: a friction of 50 gives 625. An
    // overshoot of 1 doubles that to 1250, too stiff for the friction to stop a swing past the
    // target.
    _tension = (overshoot + 1) * _friction * _friction / 4;
}

void Damping::Reset(float value, float velocity, float target) {
    _lastValue = _value = value;
    _velocity = velocity;
    _target = target;
    _time = 0;
    _finishNextFrame = false;
    _finished = value == target && velocity == 0;
}

void Damping::Stop() {
    _finished = true;
    // With the target moved here, setting the same value again does not wake the motion.
    _target = _value;
}

void Damping::SetValue(float value) {
    _value = value;
    _finished = _finished && _target == value;
}

void Damping::SetVelocity(float velocity) {
    _velocity = velocity;
    _finished = _finished && velocity == 0;
}

void Damping::SetTarget(float target) {
    _target = target;
    _finishNextFrame = _finished = false;
}

float Damping::Next(float dt) {
    if (_finished) return _value;
    _lastValue = _value;
    // The value was copied to _lastValue just before, so Delta is 0 on the finishing call.
    _finished = std::exchange(_finishNextFrame, false);
    if (_finished) return _value;

    // A dt of 0 or less counts as a sixtieth. The upper limit keeps a long frame from making one
    // large, inaccurate step.
    dt = std::min(dt > 0 ? dt : kDefaultStep, kLongestStep);
    _time += dt;
    const State state = IntegrateState({_value, _velocity}, dt);
    _value = state.x;
    _velocity = state.v;
    // A spring with overshoot crosses the target at speed, so being near is not enough for it: it
    // must be slow as well.
    _finishNextFrame = std::abs(_value - _target) < _tolerance && (_overshoot <= 0 || std::abs(_velocity) < _tolerance);
    if (_finishNextFrame) _value = _target;
    return _value;
}

float Damping::Acceleration(State state) const {
    return _gravity == InvalidGravity ? -_tension * (state.x - _target) - _friction * state.v : _gravity;
}

Damping::Derivative Damping::EvaluateStateWithDerivative(State state, float dt, Derivative derivative) const {
    return EvaluateState({state.x + derivative.dx * dt, state.v + derivative.dv * dt});
}

// The classic fourth-order Runge-Kutta step.
Damping::State Damping::IntegrateState(State state, float dt) const {
    const Derivative a = EvaluateState(state);
    const Derivative b = EvaluateStateWithDerivative(state, dt / 2, a);
    const Derivative c = EvaluateStateWithDerivative(state, dt / 2, b);
    const Derivative d = EvaluateStateWithDerivative(state, dt, c);
    // The four slopes weigh 1, 2, 2 and 1, hence the division by 6.
    return {state.x + (a.dx + 2 * (b.dx + c.dx) + d.dx) / 6 * dt, state.v + (a.dv + 2 * (b.dv + c.dv) + d.dv) / 6 * dt};
}

}  // namespace volleyn
