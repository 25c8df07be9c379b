/*
 * Throws a touching box back against the axis while a game is on and the box allows it, then tells
 * the box.
 */
#include "gameplay/items/Pusher.h"

#include <algorithm>

#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "platform/physics/Collider.h"

namespace volleyn {

void Pusher::OnContactStay(const Contact& contact) {
    BoxObj* box = BoxObj::Of(contact.other);
    if (!box || !box->rigidbody || !box->IsCanSpeedUp2() || !TheLevel().IsInGame()) return;
    Vec3& velocity = box->rigidbody->velocity;
    // Speed along the axis is cancelled before the push: with addSpeedY at 10, a speed of 4
    // becomes -10, while -3 becomes -13.
    velocity -= axis * (std::max(0.0f, dot(velocity, axis)) + addSpeedY);
    box->SpeedUp2();
}

}  // namespace volleyn
