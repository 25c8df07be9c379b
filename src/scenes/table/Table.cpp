/*
 * Shared helpers that give objects box colliders and named children; a zone is a block turned into
 * a trigger.
 */
#include "scenes/table/Table.h"

namespace volleyn {

BoxCollider& Table::AddBlock(GameObject& object, Vec3 min, Vec3 max, Surface surface) {
    auto& collider = object.Add<BoxCollider>();
    collider.center = (min + max) / 2.0f;
    // The corners may come in either order: x from 3 to -1 gives centre 1 and size 4.
    collider.size = glm::abs(max - min);
    collider.friction = surface.friction;
    collider.restitution = surface.restitution;
    return collider;
}

BoxCollider& Table::AddZone(GameObject& object, Vec3 min, Vec3 max) {
    BoxCollider& collider = AddBlock(object, min, max);
    collider.isTrigger = true;
    return collider;
}

GameObject& Table::AddPlace(GameObject& parent, std::string name, Vec3 position) {
    GameObject& place = parent.AddChild(std::move(name));
    place.SetLocalPosition(position);
    return place;
}

}  // namespace volleyn
