#include "gameplay/items/CollectBox.h"

#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "platform/physics/Collider.h"

namespace volleyn {

// The whole body goes: a box keeps its collider on a child, and without it would fall for ever and still be counted.
void CollectBox::OnTriggerEnter(Collider& other) {
    const Rigidbody* body = other.AttachedRigidbody();
    GameObject& object = body ? body->Object() : other.Object();
    if (auto* box = object.Get<BoxObj>()) TheLevel().RemoveBox(*box);
    Destroy(object);
}

}  // namespace volleyn
