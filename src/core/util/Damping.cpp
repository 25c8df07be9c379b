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
    _finished = std::exchange(_finishNextFrame, false);
    if (_finished) return _value;

    dt = std::min(dt > 0 ? dt : kDefaultStep, kLongestStep);
    _time += dt;
    IntegrateState(dt);
    _finishNextFrame = std::abs(_value - _target) < _tolerance && (_overshoot <= 0 || std::abs(_velocity) < _tolerance);
    if (_finishNextFrame) _value = _target;
    return _value;
}

Damping::State Damping::Evaluate(float dt, State rates) const {
    const State trial{_value + rates.x * dt, _velocity + rates.v * dt};
    return {trial.v, _gravity == InvalidGravity ? -_tension * (trial.x - _target) - _friction * trial.v : _gravity};
}

// The classic fourth-order Runge-Kutta step.
void Damping::IntegrateState(float dt) {
    const State a = Evaluate(0, {});
    const State b = Evaluate(dt / 2, a);
    const State c = Evaluate(dt / 2, b);
    const State d = Evaluate(dt, c);
    _value += (a.x + 2 * (b.x + c.x) + d.x) / 6 * dt;
    _velocity += (a.v + 2 * (b.v + c.v) + d.v) / 6 * dt;
}

}  // namespace volleyn
