/*
 * Compares launches of a bare body, a box placed in the scene and a freshly dealt box. The first
 * Shoot runs Prepare, which holds or makes the body that `testMode` asks for. Later ones run
 * Launch, which applies the same change of speed in all three modes.
 */
#include "devscenes/table/TestScene.h"

#include "devscenes/table/TestBox.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/level/MoveConfig.h"
#include "platform/physics/Rigidbody.h"

namespace volleyn {
namespace {

constexpr int kDealtLevel = 1;
constexpr int kDealtSize = 1;

}  // namespace

void TestScene::Prepare() {
    switch (testMode) {
        case kBareBody: box1->Object().Require<Rigidbody>().isKinematic = true; break;
        case kPlacedBox: HoldPlacedBox(); break;
        case kDealtBox: DealBox(); break;
    }
}

void TestScene::HoldPlacedBox() {
    box2->rigidbody->isKinematic = true;
    // With collisions off and the collider hidden, nothing can push the held box. Launch turns
    // both back on.
    box2->rigidbody->detectCollisions = false;
    box2->HideCollider();
    throwObj = box2->Object();
}

void TestScene::DealBox() {
    BoxObj& box = TheLevel().CloneNewBoxObj(kDealtLevel, kDealtSize);
    throwObj = box.Object();
    throwObj->SetPosition(box2->Object().Position());
    throwObj->SetEuler(BoxObj::UprightAngles(kDealtLevel));
    Looks().ChangeBox(box, kDealtLevel);
    box.CreateBox();
    box.OpenDrawLine();
}

void TestScene::Launch() {
    const Ref<GameObject> object = testMode == kBareBody ? box1->Object() : throwObj;
    if (!object) return;

    auto& body = object->Require<Rigidbody>();
    if (testMode == kBareBody) {
        body.isKinematic = false;
        body.continuousDetection = true;
    } else {
        object->Require<BoxObj>().SetState(BoxState::normal);
        box2->OpenCollider();
    }
    body.detectCollisions = true;
    const float speed = Tuning().shootForce + BoxObj::maxShootDistance * Tuning().shootK;
    // VelocityChange ignores mass, so bodies of unlike mass gain the same speed and can be
    // compared. A further press adds that speed again.
    body.AddForce(kForward * speed, ForceMode::VelocityChange);
}

}  // namespace volleyn
