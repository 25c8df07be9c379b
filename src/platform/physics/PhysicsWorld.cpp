/*
 * Runs Bullet for the running colliders and rigid bodies and turns its contacts into calls on
 * their components. Adding or removing marks the grouping as out of date; Step regroups, lets the
 * bodies read their components, runs the Bullet steps, writes the results back and then delivers
 * the touches. Two lists of touches, both sorted by key, are swapped each frame to tell new
 * touches from lasting ones. Raycast tests the colliders directly, without Bullet's world.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/base/Static.h"
#include "platform/physics/BulletMath.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

constexpr int kStepsPerFrame = 2;
constexpr Vec3 kDefaultGravity{0, -9.8f, 0};
/// Things this close count as touching, so that a contact at rest does not flicker.
constexpr float kTouchDistance = 0.02f;
/// Room for this many pairs is set aside; more are possible, at the price of an allocation.
constexpr int kUsualPairs = 512;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = sizes.m_defaultMaxCollisionAlgorithmPoolSize = kUsualPairs;
    return sizes;
}

/// In the shape's own space. Bullet's general convex cast is approximate, which shows on a large, thin box.
std::optional<RaycastHit> CastAt(const Collider::Shape& shape, const Ray& ray, float length) {
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.At(length)), half = ToBullet(shape.halfExtents);
    // A ray that starts inside a box does not hit it. Other shapes may not fill these bounds, so
    // the cast decides.
    if (TestPointAgainstAabb2(-half, half, from) && shape.kind == Collider::Kind::Box) return std::nullopt;

    btCollisionWorld::ClosestRayResultCallback hit(from, to);
    // For a box this is already the answer, as it leaves the entry fraction and normal in the
    // callback. For other shapes it only spares needless casts, and the fraction must go back to
    // 1, because Bullet drops hits beyond the closest so far.
    if (!btRayAabb(from, to, -half, half, hit.m_closestHitFraction, hit.m_hitNormalWorld)) return std::nullopt;
    if (shape.kind != Collider::Kind::Box) {
        btCollisionObject object;
        hit.m_closestHitFraction = 1;
        btCollisionWorld::rayTestSingle(ToBullet(ray.origin, kNoRotation), ToBullet(ray.At(length), kNoRotation),
                                        &object, MakeBulletShape(shape).get(), btTransform::getIdentity(), hit);
        if (!hit.hasHit()) return std::nullopt;
    }
    const Vec3 normal = FromBullet(hit.m_hitNormalWorld);
    return RaycastHit{.normal = glm::dot(normal, ray.direction) > 0 ? -normal : normal,
                      .distance = hit.m_closestHitFraction * length};
}

}  // namespace

PhysicsWorld::PhysicsWorld() : configuration(PoolSizes()) {
    SetGravity(kDefaultGravity);
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(this);
    touches.reserve(kUsualPairs);
    earlierTouches.reserve(kUsualPairs);
}

void PhysicsWorld::Add(Collider& collider) {
    members.push_back({&collider});
    needsRegrouping = true;
}

// A collider on a rigid body may have no body of its own to erase, but the regroup this asks for
// still drops it from that body's list.
void PhysicsWorld::Remove(Collider& collider) {
    std::erase_if(members, [&](const Member& member) { return member.collider == &collider; });
    RemoveBodyOf(collider);
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    BodyOf(rigidbody);
    needsRegrouping = true;
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    RemoveBodyOf(rigidbody);
}

// Ids only go up, so a body that is removed and made again has a new id, and its touches count as
// new.
PhysicsBody& PhysicsWorld::BodyOf(Component& owner) {
    const auto found = std::ranges::find_if(bodies, [&](const auto& body) { return &body->owner == &owner; });
    if (found != bodies.end()) return **found;
    return *bodies.emplace_back(std::make_unique<PhysicsBody>(world, owner, ++lastBodyId));
}

void PhysicsWorld::RemoveBodyOf(const Component& owner) {
    std::erase_if(bodies, [&](const auto& body) { return &body->owner == &owner; });
    needsRegrouping = true;
}

void PhysicsWorld::Regroup() {
    const auto isStale = [](const Member& member) {
        return member.parent != member.collider->Object().Parent() || member.isTrigger != member.collider->isTrigger;
    };
    if (!std::exchange(needsRegrouping, false) && std::ranges::none_of(members, isStale)) return;

    for (const auto& body : bodies) body->colliders.clear();
    for (Member& member : members) {
        Collider& collider = *member.collider;
        member = {&collider, collider.Object().Parent(), collider.isTrigger};
        // A trigger gets a body of its own even below a rigid body; a solid collider without a
        // rigid body becomes scenery.
        Component* rigidbody = collider.isTrigger ? nullptr : collider.AttachedRigidbody();
        BodyOf(rigidbody ? *rigidbody : collider).colliders.push_back(&collider);
    }
    std::erase_if(bodies, [](const auto& body) { return !body->HasRigidbody() && body->colliders.empty(); });
}

// Bullet asks this when two bounds begin to overlap. One look at the mask is enough because
// SetLayersCollide writes both directions. Solid pairs need a dynamic side, so a kinematic body
// and scenery make no pair.
bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* proxyA, btBroadphaseProxy* proxyB) const {
    const PhysicsBody &a = PhysicsBody::Of(proxyA->m_clientObject), &b = PhysicsBody::Of(proxyB->m_clientObject);
    if (!a.Collides() || !b.Collides() || ignoredLayers[a.Layer()] & MaskOf(b.Layer())) return false;
    if (a.IsTrigger()) return b.HasRigidbody();
    if (b.IsTrigger()) return a.HasRigidbody();
    return a.IsDynamic() || b.IsDynamic();
}

void PhysicsWorld::Step() {
    Regroup();
    for (const auto& body : bodies) body->Pull();

    touches.swap(earlierTouches);
    touches.clear();
    for (int step = 1; step <= kStepsPerFrame; ++step) {
        for (const auto& body : bodies) body->Glide(static_cast<float>(step) / kStepsPerFrame);
        // With 0 substeps Bullet advances by exactly this time instead of saving it up for fixed
        // steps of its own.
        world.stepSimulation(kFrameTime / kStepsPerFrame, 0);
        CollectTouches();  // After every step: a bounce may be over by the next.
    }

    for (const auto& body : bodies) body->Push();
    // Handlers may add or remove bodies, so they run after the last loop over them, and they see
    // the poses that the steps led to.
    DeliverTouches();
}

// Bullet keeps the contact points of sleeping bodies, so those at rest go on touching.
void PhysicsWorld::CollectTouches() {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // An impulse counts even across a wider gap: at 0.03 a point is skipped without one,
            // but kept if the bodies have just bounced apart.
            if (point.getDistance() > kTouchDistance && point.getAppliedImpulse() <= 0) continue;
            Record(manifold, point);
            break;
        }
    }
}

void PhysicsWorld::Record(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    const PhysicsBody &a = PhysicsBody::Of(manifold.getBody0()), &b = PhysicsBody::Of(manifold.getBody1());
    // Ids 7 and 3 give 3 in the high half and 7 in the low one, whichever order Bullet has them
    // in.
    const std::uint64_t key = std::uint64_t{std::min(a.id, b.id)} << 32 | std::max(a.id, b.id);
    const auto place = std::ranges::lower_bound(touches, key, {}, &Touch::key);
    // A pair may come again in the second step or from another manifold; its first point stands.
    if (place != touches.end() && place->key == key) return;

    Touch touch{key,
                {a.owner.Object(), a.ColliderAt(point.m_index0)},
                {b.owner.Object(), b.ColliderAt(point.m_index1)},
                FromBullet(point.getPositionWorldOnB()),
                FromBullet(point.m_normalWorldOnB),
                a.IsTrigger() || b.IsTrigger()};
    // Bullet's normal points from its second body to its first, so it is negated when the sides
    // change places.
    if (a.id < b.id) {  // The newer body hears first.
        std::swap(touch.a, touch.b);
        touch.normalToA = -touch.normalToA;
    }
    touches.insert(place, touch);
}

void PhysicsWorld::DeliverTouches() {
    for (const Touch& touch : touches) {
        const bool isNew = !std::ranges::binary_search(earlierTouches, touch.key, {}, &Touch::key);
        Deliver(touch, true, isNew);
        Deliver(touch, false, isNew);
    }
}

// The components are counted and looked up afresh for each call, since a handler may change the
// list.
void PhysicsWorld::Deliver(const Touch& touch, bool toA, bool isNew) {
    const Touch::Side &self = toA ? touch.a : touch.b, &other = toA ? touch.b : touch.a;
    // Any handler may destroy either side.
    for (std::size_t i = 0; self.object && other.collider && i < self.object->Components().size(); ++i) {
        Component& listener = *self.object->Components()[i];
        if (!listener.IsRunning()) continue;
        listener.Guard([&] {
            if (touch.isTrigger) {
                return isNew ? listener.OnTriggerEnter(*other.collider) : listener.OnTriggerStay(*other.collider);
            }
            const Contact contact{*other.object, touch.point, toA ? touch.normalToA : -touch.normalToA};
            isNew ? listener.OnContactEnter(contact) : listener.OnContactStay(contact);
        });
    }
}

Vec3 PhysicsWorld::Gravity() const {
    return FromBullet(world.getGravity());
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    world.setGravity(ToBullet(gravity));
}

// Layers outside 0 to 31 throw. Bullet asks the filter only when a pair forms, so bodies that
// overlap already must be put in again.
void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    for (const auto& [layer, other] : {std::pair{layerA, layerB}, {layerB, layerA}}) {
        LayerMask& ignored = ignoredLayers.at(layer);
        ignored = collide ? ignored & ~MaskOf(other) : ignored | MaskOf(other);
    }
    Regroup();
    for (const auto& body : bodies) body->Reinsert();
}

// Against the colliders as they stand now, which may be later than the last step.
std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers) const {
    std::optional<RaycastHit> nearest;
    for (const Member& member : members) {
        const GameObject& object = member.collider->Object();
        if (!(layers & MaskOf(object.layer))) continue;
        const Quat rotation = object.Rotation(), inverse = glm::conjugate(rotation);
        // The scale stays in the shape and is not taken out of the ray, so local distances are
        // world distances too.
        const Ray local{inverse * (ray.origin - object.TransformPoint(member.collider->center)),
                        inverse * ray.direction};
        // Each hit shortens the casts that follow: after one at 8, the next collider is tried only
        // up to 8, so any hit it gives can replace the nearest.
        const auto hit =
            CastAt(member.collider->ShapeAt(object.Scale()), local, nearest ? nearest->distance : maxDistance);
        if (hit) nearest = RaycastHit{member.collider, ray.At(hit->distance), rotation * hit->normal, hit->distance};
    }
    return nearest;
}

PhysicsWorld& ThePhysicsWorld() {
    static Static<PhysicsWorld> world;
    return world.Value();
}

}  // namespace volleyn
