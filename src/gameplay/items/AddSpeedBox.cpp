/*
 * Finds the box through the body that the collider belongs to, and speeds it up whenever the box
 * allows it.
 */
#include "gameplay/items/AddSpeedBox.h"

#include "gameplay/box/BoxObj.h"
#include "platform/physics/Collider.h"

namespace volleyn {

void AddSpeedBox::OnTriggerStay(Collider& other) {
    const Rigidbody* body = other.AttachedRigidbody();
    BoxObj* box = body ? BoxObj::Of(body->Object()) : nullptr;
    if (box && box->IsCanSpeedUp()) box->SpeedUp();
}

}  // namespace volleyn
