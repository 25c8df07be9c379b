/*
 * Keeps one Bullet body in step with the component that owns it, a Rigidbody or something without
 * one, such as scenery. Before a step, Pull describes the wanted setup, rebuilds the body if that
 * has changed, and hands over pose and velocities. Glide moves a body that is not dynamic towards
 * its new pose, and Push writes a dynamic body's motion back to its object. Push also records the
 * pose version it leaves behind, so that the next Pull reacts only to poses set by something else.
 */
#include "platform/physics/PhysicsBody.h"

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

// Bullet lets a body fall asleep once it has stayed below both speeds for a while.
constexpr float kSleepSpeed = 0.1f;
constexpr float kSleepSpin = 0.2f;
/// Of a body's smallest half-extent. Less than all of it, or the sweep would catch on the ground that it slides over.
constexpr float kSweptShare = 0.8f;
/// A shape of no size has no inertia.
constexpr float kSmallestHalfExtent = 1e-3f;

std::unique_ptr<btConvexShape> MakeCapsule(Vec3 halfExtents, int axis) {
    // Bullet measures a capsule's length between the centres of its caps: half-extents (0.5, 1,
    // 0.5) along Y give radius 0.5 and length 1.
    const float radius = halfExtents[(axis + 1) % 3], length = 2 * (halfExtents[axis] - radius);
    if (axis == CapsuleCollider::X) return std::make_unique<btCapsuleShapeX>(radius, length);
    if (axis == CapsuleCollider::Z) return std::make_unique<btCapsuleShapeZ>(radius, length);
    return std::make_unique<btCapsuleShape>(radius, length);
}

}  // namespace

std::unique_ptr<btConvexShape> MakeBulletShape(const Collider::Shape& shape) {
    const Vec3 halfExtents = glm::max(shape.halfExtents, kSmallestHalfExtent);
    if (shape.kind == Collider::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(halfExtents));
    if (shape.kind == Collider::Kind::Sphere) return std::make_unique<btSphereShape>(halfExtents.x);
    return MakeCapsule(halfExtents, shape.axis);
}

PhysicsBody::PhysicsBody(btDiscreteDynamicsWorld& world, Component& owner, std::uint32_t id)
    : owner(owner), id(id), world(world), rigidbody(dynamic_cast<Rigidbody*>(&owner)) {
    body.setUserPointer(this);
    body.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    // Otherwise the world would set its own gravity on the body when adding it, whatever
    // useGravity says.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

PhysicsBody::~PhysicsBody() {
    Leave();
}

// The pointer has to come from a btCollisionObject pointer, as a broadphase proxy's does, or the
// cast back would be wrong.
PhysicsBody& PhysicsBody::Of(const void* bulletObject) {
    return *static_cast<PhysicsBody*>(static_cast<const btCollisionObject*>(bulletObject)->getUserPointer());
}

// A compound's children lie in the order of the colliders. A lone shape has no children, so its
// index means nothing. There has to be at least one collider.
Collider& PhysicsBody::ColliderAt(int index) const {
    return *colliders[colliders.size() > 1 ? index : 0];
}

// From local values alone, so that the answer does not tremble with rounding as the body moves.
PhysicsBody::Part PhysicsBody::PartOf(const Collider& collider, Vec3 bodyScale) const {
    Vec3 position = collider.center, scale = bodyScale;
    Quat rotation = kNoRotation;
    // Climbs from the collider's object to the owner's. Directly below the owner, a center at x 1,
    // a local scale of 3 and a local position of x 2 give 2 + 1 * 3 = 5, which a body scale of 2
    // turns into 10.
    for (const GameObject* at = &collider.Object(); at && at != &owner.Object(); at = at->Parent()) {
        position = at->LocalPosition() + at->LocalRotation() * (position * at->LocalScale());
        rotation = at->LocalRotation() * rotation;
        scale *= at->LocalScale();
    }
    return {collider.ShapeAt(scale), position * bodyScale, rotation};
}

void PhysicsBody::Describe(Setup& into) const {
    const Vec3 scale = owner.Object().Scale();
    into.centerOfMass = rigidbody ? rigidbody->centerOfMass.value_or(Vec3{}) * scale : Vec3{};
    // Bullet takes a mass of 0 to mean that forces do not move the body.
    into.mass = rigidbody && !rigidbody->isKinematic ? rigidbody->mass : 0;
    into.collides = !colliders.empty() && (!rigidbody || rigidbody->detectCollisions);
    // One Bullet body has a single trigger flag and layer, so the first collider decides for the
    // rest.
    into.isTrigger = !colliders.empty() && colliders.front()->isTrigger;
    into.layer = colliders.empty() ? 0 : colliders.front()->Object().layer;
    into.parts.clear();
    for (const Collider* collider : colliders) {
        // Bullet puts a body's origin at its centre of mass: with that centre at y 1, a part at y
        // 0 moves to y -1.
        into.parts.emplace_back(PartOf(*collider, scale)).position -= into.centerOfMass;
    }
}

void PhysicsBody::Pull() {
    Describe(wanted);
    if (!body.isInWorld() || wanted != setup) Rebuild();
    if (!colliders.empty()) {
        body.setFriction(colliders.front()->friction);
        body.setRestitution(colliders.front()->restitution);
    }
    PullPose();
    if (IsDynamic()) {
        PullDynamics();
    } else if (rigidbody) {
        rigidbody->velocity = rigidbody->angularVelocity = {};
    }
}

void PhysicsBody::Rebuild() {
    // The body leaves the world first, because Bullet's pairs and contacts still refer to the old
    // shape.
    Leave();
    setup = wanted;
    BuildShape();

    // An empty shape has no inertia to work out. A dynamic body without parts keeps 1 about each
    // axis, as 0 would stop it from turning.
    btVector3 inertia(1, 1, 1);
    if (IsDynamic() && !setup.parts.empty()) body.getCollisionShape()->calculateLocalInertia(setup.mass, inertia);
    body.setMassProps(setup.mass, IsDynamic() ? inertia : btVector3(0, 0, 0));
    // Scenery counts as kinematic too, so it can be moved. Bullet picks the default collision
    // group from these flags, so they come before addRigidBody.
    body.setCollisionFlags((IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT) |
                           (IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    Place(ObjectPose());
    // PullPose then sees no move, so a rebuilt body stands at its new pose at once instead of
    // gliding there.
    seenPoseVersion = owner.Object().PoseVersion();
    world.addRigidBody(&body);
    // Comes after addRigidBody, which makes the broadphase proxy whose bounds the search reads.
    WakeNeighbours();
    Wake();
}

void PhysicsBody::BuildShape() {
    shapes.clear();
    for (const Part& part : setup.parts) shapes.push_back(MakeBulletShape(part.shape));

    // A lone shape goes without a compound around it, which makes its collisions markedly cheaper.
    const bool isLone = shapes.size() == 1 && setup.parts[0] == Part{setup.parts[0].shape};
    if (shapes.empty()) {
        // Bullet does not add a body that has no shape, and a Rigidbody without colliders still
        // has to move.
        shapes.push_back(std::make_unique<btEmptyShape>());
    } else if (!isLone) {
        auto compound = std::make_unique<btCompoundShape>(false);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            compound->addChildShape(ToBullet(setup.parts[i].position, setup.parts[i].rotation), shapes[i].get());
        }
        // The compound merely points at its children, so they stay in this list beside it. The
        // shape to use is the last one in each case.
        shapes.push_back(std::move(compound));
    }
    body.setCollisionShape(shapes.back().get());
}

void PhysicsBody::Leave() {
    if (!body.isInWorld()) return;
    // Comes before the removal, which destroys the proxy that the search needs.
    WakeNeighbours();
    world.removeRigidBody(&body);
}

// Adding the body anew makes Bullet look at its pairs again. The setup is that of the last Pull; a
// body outside the world gets its rebuild from the next one.
void PhysicsBody::Reinsert() {
    if (body.isInWorld()) Rebuild();
}

void PhysicsBody::Wake() {
    if (!IsDynamic()) return;
    body.activate(true);
    rigidbody->sleeping = false;
}

// A sleeper notices neither a support that has gone nor a wall that has appeared inside it.
void PhysicsBody::WakeNeighbours() {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            PhysicsBody& neighbour = Of(proxy->m_clientObject);
            if (&neighbour != self) neighbour.Wake();
            return true;
        }
        const PhysicsBody* self;
    } waker;
    waker.self = this;
    // Nothing rests on a body that does not push, so there is nobody to wake.
    if (!Collides() || IsTrigger()) return;
    const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
    world.getBroadphase()->aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

btTransform PhysicsBody::ObjectPose() const {
    const Quat rotation = glm::normalize(owner.Object().Rotation());
    // The offset already includes the scale and turns with the object. Push takes it off again.
    return ToBullet(owner.Object().Position() + rotation * setup.centerOfMass, rotation);
}

void PhysicsBody::Place(const btTransform& pose) {
    body.setWorldTransform(pose);
    // Bullet works out a kinematic body's velocity from the gap between these two transforms, so
    // both have to jump together, or a body merely placed would seem to move at great speed.
    body.setInterpolationWorldTransform(pose);
    body.updateInertiaTensor();
}

void PhysicsBody::PullPose() {
    const std::uint32_t version = owner.Object().PoseVersion();
    const bool moved = std::exchange(seenPoseVersion, version) != version;
    gliding = moved && !IsDynamic();
    if (IsDynamic()) {
        if (!moved) return;
        // The broadphase still holds the old bounds here, so this wakes what was resting on the
        // body before it moved.
        WakeNeighbours();
        Place(ObjectPose());
        return Wake();
    }
    if (gliding) {
        glideFrom = body.getWorldTransform();
        glideTo = ObjectPose();
    }
    // Clears the velocity Bullet worked out for the last glide. A body put to sleep below would
    // otherwise keep it and drag along what touches it.
    body.setLinearVelocity({0, 0, 0});
    body.setAngularVelocity({0, 0, 0});
    // Bullet looks for contacts only where one of the two is awake, and a trigger must see sleepers too.
    body.forceActivationState(gliding || IsTrigger() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void PhysicsBody::PullDynamics() {
    const btVector3 velocity = ToBullet(rigidbody->velocity), spin = ToBullet(rigidbody->angularVelocity);
    const btVector3 gravity = rigidbody->useGravity ? world.getGravity() : btVector3(0, 0, 0);
    // Push left Bullet's own velocities in the Rigidbody, so a difference means that something
    // else has set them, and a sleeper has to notice. Clearing its sleeping flag wakes it as well.
    const bool disturbed =
        velocity != body.getLinearVelocity() || spin != body.getAngularVelocity() || gravity != body.getGravity();
    if (disturbed || (!rigidbody->sleeping && !body.isActive())) Wake();
    body.setLinearVelocity(velocity);
    body.setAngularVelocity(spin);
    body.setGravity(gravity);
    body.setDamping(rigidbody->linearDamping, rigidbody->angularDamping);

    const bool sweeps = rigidbody->continuousDetection && !setup.parts.empty();
    const Vec3 size = sweeps ? setup.parts.front().shape.halfExtents : Vec3{};
    // Half-extents of (0.5, 0.1, 0.5) give 0.08. Without continuous detection this is 0, which
    // turns Bullet's sweep off.
    const float reach = kSweptShare * std::min({size.x, size.y, size.z});
    body.setCcdMotionThreshold(reach);
    body.setCcdSweptSphereRadius(reach);
}

// A progress of 0 is the pose before the move and 1 the object's present pose. Going there in
// steps lets the body push what lies on its way.
void PhysicsBody::Glide(float progress) {
    if (!gliding) return;
    body.setWorldTransform(btTransform(glideFrom.getRotation().slerp(glideTo.getRotation(), progress),
                                       glideFrom.getOrigin().lerp(glideTo.getOrigin(), progress)));
}

void PhysicsBody::Push() {
    if (!IsDynamic()) return;
    rigidbody->velocity = FromBullet(body.getLinearVelocity());
    rigidbody->angularVelocity = FromBullet(body.getAngularVelocity());
    const bool wasSleeping = std::exchange(rigidbody->sleeping, !body.isActive());
    // A body asleep both before and after has not moved. The step in which it falls asleep still
    // writes its final pose.
    if (wasSleeping && rigidbody->sleeping) return;

    GameObject& object = owner.Object();
    const Quat rotation = FromBullet(body.getOrientation());
    object.SetPosition(FromBullet(body.getCenterOfMassPosition()) - rotation * setup.centerOfMass);
    object.SetRotation(rotation);
    // Without this the next PullPose would take the pose just written for a move from outside and
    // wake the body again.
    seenPoseVersion = object.PoseVersion();
}

}  // namespace volleyn
