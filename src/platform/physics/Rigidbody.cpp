/*
 * Turns forces into velocity changes at once and joins the physics world while enabled.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

namespace volleyn {

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    // Force times the frame's time is an impulse, divided by mass below.
    if (mode == ForceMode::Force) force *= kFrameTime;
    velocity += mode == ForceMode::VelocityChange ? force : force / mass;
}

void Rigidbody::OnEnable() {
    sleeping = false;
    ThePhysicsWorld().Add(*this);
}

void Rigidbody::OnDisable() {
    ThePhysicsWorld().Remove(*this);
}

}  // namespace volleyn
