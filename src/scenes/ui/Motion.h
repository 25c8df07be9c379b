#pragma once

#include <functional>

#include "platform/scene/GameObject.h"

/// Idle movements, which run for as long as their object is shown.
namespace volleyn::Motion {

/// Calls `pose` once a frame with a phase that goes from 0 to 1 in every period.
void Loop(GameObject& object, float period, std::function<void(float phase)> pose);

/// The sine of a phase.
float Wave(float phase);

/// Clockwise.
void Turn(GameObject& object, float period);
void Pulse(GameObject& object, float period, float growth);
/// Grows from nothing, a little too far and back, once each time that it is shown.
void Pop(GameObject& object, float duration);
/// Up and down about the place where the object is now.
void Bob(GameObject& object, float period, float height);

}  // namespace volleyn::Motion
