#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace volleyn {

class GameObject;

/// The spatial half of a GameObject: its place in the hierarchy and its position, rotation and scale.
/// "Local" values are in the parent's space, the others in the world's.
class Transform {
public:
    GameObject* Parent() const { return parent; }
    /// Do not add, move or immediately destroy children while walking this list.
    const std::vector<GameObject*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject& Child(int index) const { return *children.at(index); }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    /// Exact unless a rotated object sits under an unevenly scaled one.
    Vec3 Scale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Moves along the object's own axes, in world units.
    void Translate(Vec3 by) { SetPosition(Position() + Rotation() * by); }
    /// Turns about the object's own axes.
    void Rotate(Quat by) { SetLocalRotation(glm::normalize(localRotation * by)); }
    void RotateInWorld(Quat by) { SetRotation(glm::normalize(by * Rotation())); }
    void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs from an earlier answer when the object or one above it has been moved, turned or scaled since.
    std::uint32_t PoseVersion() const;

protected:
    Transform() = default;
    ~Transform() = default;

    void Invalidate();

    GameObject* parent = nullptr;
    std::vector<GameObject*> children;

private:
    Vec3 localPosition{};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};

    // A stale object has only stale descendants.
    mutable Mat4 localToWorld{};
    mutable std::uint32_t poseVersion = 0;
    mutable bool stale = true;
};

}  // namespace volleyn
