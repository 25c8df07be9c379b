#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace volleyn {

class Rigidbody;

/// A shape that belongs to the nearest Rigidbody on or above its object, or else stands on its own as scenery.
/// It follows its object's position, rotation and scale, and collides by its object's layer. The fields may be
/// changed at any time.
class Collider : public Component {
public:
    /// Null for scenery.
    Rigidbody* AttachedRigidbody() const;

    /// In the object's own space.
    Vec3 center{};
    /// A trigger reports what overlaps it and pushes nothing.
    bool isTrigger = false;
    // Each is multiplied by that of the other collider.
    float friction = 0.5f;
    float restitution = 0;

    enum class Kind { Box, Sphere, Capsule };

    /// A shape in world units. A capsule runs along `axis`, its radius in the other two half-extents.
    struct Shape {
        Kind kind = Kind::Box;
        Vec3 halfExtents{};
        int axis = 0;

        friend bool operator==(const Shape&, const Shape&) = default;
    };

    virtual Shape ShapeAt(Vec3 scale) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    Shape ShapeAt(Vec3 scale) const override;

    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    Shape ShapeAt(Vec3 scale) const override;

    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum Direction { X, Y, Z };

    Shape ShapeAt(Vec3 scale) const override;

    float radius = 0.5f;
    /// From tip to tip.
    float height = 1;
    Direction direction = Y;
};

/// One side's view of two things that touch.
struct Contact {
    /// The object that carries the other Rigidbody, or the other Collider when that is scenery.
    GameObject& other;
    Vec3 point{};
    /// Points from the other thing towards this one.
    Vec3 normal{};
};

}  // namespace volleyn
