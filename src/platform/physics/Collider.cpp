/*
 * Registers colliders with the physics world while they are enabled, and turns their fields and a
 * scale into shapes in world units. A mirrored scale counts by its absolute value.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

// A body that is not running leaves the collider as scenery; the search does not go on to another.
Rigidbody* Collider::AttachedRigidbody() const {
    Rigidbody* body = Object().GetInParents<Rigidbody>();
    return body && body->IsRunning() ? body : nullptr;
}

void Collider::OnEnable() {
    ThePhysicsWorld().Add(*this);
}

void Collider::OnDisable() {
    ThePhysicsWorld().Remove(*this);
}

Collider::Shape BoxCollider::ShapeAt(Vec3 scale) const {
    return {Kind::Box, glm::abs(size * scale) / 2.0f};
}

Collider::Shape SphereCollider::ShapeAt(Vec3 scale) const {
    scale = glm::abs(scale);
    // The largest scale keeps it round: radius 0.5 at scale (1, 2, 3) gives 1.5.
    return {Kind::Sphere, Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

Collider::Shape CapsuleCollider::ShapeAt(Vec3 scale) const {
    scale = glm::abs(scale);
    Vec3 halfExtents(radius * std::max(scale[(direction + 1) % 3], scale[(direction + 2) % 3]));
    // The half-height is at least the radius, so a capsule too short for its caps becomes a
    // sphere.
    halfExtents[direction] = std::max(halfExtents[direction], height * scale[direction] / 2);
    return {Kind::Capsule, halfExtents, direction};
}

}  // namespace volleyn
