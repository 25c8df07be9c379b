#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsBody.h"

namespace volleyn {

/// Keeps a Bullet world in step with the running colliders and rigid bodies, and tells their objects what they touch.
class PhysicsWorld : private btOverlapFilterCallback {
public:
    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);

    void Step();

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);
    void SetLayersCollide(int layerA, int layerB, bool collide);
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) const;

private:
    /// A running collider, with what decided which body it went to.
    struct Member {
        Collider* collider;
        const GameObject* parent;
        bool isTrigger;
    };

    struct Touch {
        struct Side {
            Ref<GameObject> object;
            Ref<Collider> collider;
        };

        /// The two bodies' ids, the lower one in the high half.
        std::uint64_t key;
        Side a, b;
        Vec3 point{};
        Vec3 normalToA{};
        bool isTrigger;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    PhysicsBody& BodyOf(Component& owner);
    void RemoveBodyOf(const Component& owner);
    void Regroup();
    void CollectTouches();
    void Record(const btPersistentManifold& manifold, const btManifoldPoint& point);
    void DeliverTouches();
    static void Deliver(const Touch& touch, bool toA, bool isNew);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Member> members;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::uint32_t lastBodyId = 0;
    bool needsRegrouping = false;
    std::array<LayerMask, 32> ignoredLayers{};

    // Both in order of key, which is the order in which the bodies came, whatever Bullet's own may be.
    std::vector<Touch> touches;
    std::vector<Touch> earlierTouches;
};

PhysicsWorld& ThePhysicsWorld();

}  // namespace volleyn
