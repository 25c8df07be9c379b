/*
 * Forwards each call to the world that ThePhysicsWorld returns and keeps no state here, so callers
 * can use physics without including the world's own header.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace volleyn::Physics {

Vec3 Gravity() {
    return ThePhysicsWorld().Gravity();
}

void SetGravity(Vec3 gravity) {
    ThePhysicsWorld().SetGravity(gravity);
}

void SetLayersCollide(int layerA, int layerB, bool collide) {
    ThePhysicsWorld().SetLayersCollide(layerA, layerB, collide);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return ThePhysicsWorld().Raycast(ray, maxDistance, layers);
}

void Step() {
    ThePhysicsWorld().Step();
}

}  // namespace volleyn::Physics
