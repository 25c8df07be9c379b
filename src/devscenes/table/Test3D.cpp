/*
 * `curObj` drives the loop: Update fills it whenever it is empty, the buttons move or drop it, and
 * a timer empties it 1.5 seconds after a drop.
 */
#include "devscenes/table/Test3D.h"

#include "gameplay/rules/ToolUnit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"

namespace volleyn {
namespace {

constexpr float kStep = 0.1f;
constexpr float kNextBoxDelay = 1.5f;

}  // namespace

void Test3D::Start() {
    leftBtn->onClick.AddListener([this] { LeftMove(); });
    rightBtn->onClick.AddListener([this] { RightMove(); });
    dropBtn->onClick.AddListener([this] { DropBall(); });
}

void Test3D::Update() {
    // A dropped box stays in `curObj` until the timer fires, so the next one does not appear too
    // soon, and the buttons can still shift the first as it falls.
    if (curObj) return;
    curObj = Instantiate(*ToolUnit::GetRandomInList(boxList), boxRoot.Get());
    curObj->SetActive(true);
    curObj->SetLocalPosition(startPos->LocalPosition());
    // Being kinematic, the box hangs still until DropBall hands it over to physics.
    curObj->Require<Rigidbody>().isKinematic = true;
}

void Test3D::Move(Vec3 direction) {
    if (curObj) curObj->Translate(direction * kStep);
}

void Test3D::DropBall() {
    if (curObj) {
        auto& body = curObj->Require<Rigidbody>();
        body.isKinematic = false;
        body.continuousDetection = true;
    }
    // A second timer would let go of the next box too, and leave it hanging in the air.
    if (!HasTimer("NextBox")) SetTimer("NextBox", kNextBoxDelay, [this] { NextBox(); });
}

}  // namespace volleyn
