/*
 * Stores local values and derives the world's from the chain of parents. Setters mark the object
 * and its descendants stale, and LocalToWorld rebuilds the matrix when it is next asked for.
 * Rotation and Scale are not cached but walk up the parents each time.
 */
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/GameObject.h"

namespace volleyn {

void Transform::SetLocalPosition(Vec3 value) {
    // Setting the value it already has leaves the matrix and PoseVersion alone.
    if (std::exchange(localPosition, value) != value) Invalidate();
}

void Transform::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) Invalidate();
}

void Transform::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) Invalidate();
}

Quat Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Transform::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quat value) {
    // The conjugate of a unit quaternion is its inverse: under a parent turned by 90 degrees, a
    // wanted 120 about the same axis becomes a local 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

const Mat4& Transform::LocalToWorld() const {
    if (!stale) return localToWorld;
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    const Mat4 local(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
                     Vec4(localPosition, 1));
    // This refreshes the parent first, so a fresh object has only fresh ancestors, as Invalidate
    // relies on.
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    ++poseVersion;
    stale = false;
    return localToWorld;
}

// Step by step rather than through an inverse matrix, which an object scaled to nothing does not have.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes the move, then the turn, then the scale: with position 5 and scale 2, 7 becomes 1. An
    // axis scaled to zero answers 0.
    Vec3 point = glm::conjugate(localRotation) * (inParent - localPosition);
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    return point;
}

std::uint32_t Transform::PoseVersion() const {
    // A pending change is counted only by a rebuild.
    LocalToWorld();
    return poseVersion;
}

void Transform::Invalidate() {
    // Already stale, and so is everything below.
    if (std::exchange(stale, true)) return;
    for (Transform* child : children) child->Invalidate();
}

}  // namespace volleyn
