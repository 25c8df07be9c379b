/*
 * Plays a sound at the first contact of any kind, then waits for a box that can merge. That box
 * starts a countdown of bombTime seconds, after which the bomb pushes the boxes and removes
 * itself.
 */
#include "gameplay/items/BombBox.h"

#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/GameServices.h"
#include "platform/physics/Collider.h"

namespace volleyn {
namespace {

constexpr int kVibration = 200;
constexpr float kEffectTime = 2;

}  // namespace

void BombBox::OnContactEnter(const Contact& contact) {
    if (!std::exchange(bPlaySound, true)) Services().PlaySound("bombDown");
    OnContactStay(contact);
}

void BombBox::OnContactStay(const Contact& contact) {
    const BoxObj* box = BoxObj::Of(contact.other);
    if (isBombed || !box || !box->IsCanMerger()) return;
    // Set before the timer, so that a lasting contact does not start the countdown again.
    isBombed = true;
    SetTimer("Bomb", bombTime, [this] { Bomb(); });
}

void BombBox::Bomb() {
    LevelCtrl& level = TheLevel();
    level.CloseItem5();
    Services().PlaySound("bomb");
    level.ShakeCamera(0);
    Services().Vibrate(kVibration);
    level.AddItemBoomForce(Object().LocalPosition());

    mainObj->SetActive(false);
    bombEffect->SetRotation(kNoRotation);
    bombEffect->SetActive(true);
    // The body goes at once, but the object stays for two seconds so that the effect can be seen.
    Destroy(Object().Get<Rigidbody>());
    Destroy(Object(), kEffectTime);
}

}  // namespace volleyn
