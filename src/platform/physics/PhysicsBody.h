#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Physics.h"

namespace volleyn {

std::unique_ptr<btConvexShape> MakeBulletShape(const Collider::Shape& shape);

/// Bullet's twin of a Rigidbody with its colliders, or of one collider that is scenery or a trigger.
/// It compares the components with what it last saw of them, so they need not announce their changes.
class PhysicsBody {
public:
    PhysicsBody(btDiscreteDynamicsWorld& world, Component& owner, std::uint32_t id);
    ~PhysicsBody();

    static PhysicsBody& Of(const void* bulletObject);

    /// Reads the components before a frame's steps.
    void Pull();
    /// Carries a body that code has moved this part of the way from where it was, so that it has a speed to shove with.
    void Glide(float progress);
    /// Writes the outcome of the steps to the components.
    void Push();

    /// Takes the body out of the world and puts it back, which has its pairs looked at anew.
    void Reinsert();
    void Wake();

    bool IsDynamic() const { return setup.mass > 0; }
    bool IsTrigger() const { return setup.isTrigger; }
    bool HasRigidbody() const { return rigidbody != nullptr; }
    bool Collides() const { return setup.collides; }
    int Layer() const { return setup.layer; }
    /// The collider that a contact point's shape index stands for.
    Collider& ColliderAt(int index) const;

    Component& owner;
    const std::uint32_t id;
    std::vector<Collider*> colliders;

private:
    /// A collider's shape and its place about the centre of mass.
    struct Part {
        Collider::Shape shape;
        Vec3 position{};
        Quat rotation = kNoRotation;

        friend bool operator==(const Part&, const Part&) = default;
    };

    /// What Bullet can change only while the body is out of the world.
    struct Setup {
        std::vector<Part> parts;
        Vec3 centerOfMass{};
        float mass = 0;
        int layer = 0;
        bool isTrigger = false;
        bool collides = false;

        friend bool operator==(const Setup&, const Setup&) = default;
    };

    void Describe(Setup& into) const;
    Part PartOf(const Collider& collider, Vec3 bodyScale) const;
    void Rebuild();
    void BuildShape();
    void Leave();
    void WakeNeighbours();
    void PullPose();
    void PullDynamics();
    void Place(const btTransform& pose);
    btTransform ObjectPose() const;

    btDiscreteDynamicsWorld& world;
    Rigidbody* const rigidbody;
    Setup setup;
    Setup wanted;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btRigidBody body{0, nullptr, nullptr};

    std::uint32_t seenPoseVersion = 0;
    bool gliding = false;
    btTransform glideFrom = btTransform::getIdentity();
    btTransform glideTo = btTransform::getIdentity();
};

}  // namespace volleyn
