#pragma once

#include <optional>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace volleyn {

enum class ForceMode {
    /// Acts for one frame.
    Force,
    Impulse,
    /// An impulse that takes no account of the mass.
    VelocityChange,
};

/// Hands its object's position and rotation to the physics; moving the object by hand puts the body there.
/// The fields may be changed at any time, and are read at the start of each frame.
class Rigidbody : public Component {
public:
    /// Has no effect on a kinematic body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Changing a body's velocity or place wakes it too.
    void WakeUp() { sleeping = false; }
    bool IsSleeping() const { return sleeping; }

    Vec3 velocity{};
    /// Radians a second.
    Vec3 angularVelocity{};

    float mass = 1;
    /// The share of the velocity that is lost in a second.
    float linearDamping = 0;
    float angularDamping = 0.05f;
    /// In the object's own space. Absent: its origin.
    std::optional<Vec3> centerOfMass;
    bool useGravity = true;
    /// A kinematic body is moved by code alone. It shoves dynamic bodies aside and feels nothing.
    bool isKinematic = false;
    bool detectCollisions = true;
    /// Sweeps each step's path, so that the body cannot pass through something thin.
    bool continuousDetection = false;

private:
    friend class PhysicsBody;

    void OnEnable() override;
    void OnDisable() override;

    bool sleeping = false;
};

}  // namespace volleyn
