/*
 * Runs the life of one box outside aiming and merging: its state, body, trail, pushes and saved
 * record. SetState passes a change on to the body, while a routine and named timers end jumps,
 * collider growth and push rests. Update copies level and pose into the saved record once that has
 * an id. A merge destroys the body and the collider before the box itself, so code that a timer
 * may run late tests for them first.
 */
#include "gameplay/box/BoxObj.h"

#include "gameplay/box/BoomEffect.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/level/MoveConfig.h"
#include "gameplay/rules/LogicCtrl.h"
#include "gameplay/save/SaveManager.h"
#include "platform/math/Random.h"
#include "platform/render/TrailRenderer.h"

namespace volleyn {
namespace {

constexpr float boxWidth = 0.9f;
constexpr float kColorBoxWidth = 0.49f;

constexpr float kExpandedScale = 1.3f;
constexpr float kExpandedTime = 0.3f;
constexpr float kShortestJump = 1;
constexpr float kLongestFall = 4;
constexpr float kPushRestTime = 3;
constexpr float kSpeedEffectTime = 2;

void Blast(const BoomEffect& effect, Vec3 position, int level) {
    effect.Spawn(position, Rules().GetSizeLevel(level), Rules().GetColorType(level));
}

}  // namespace

BoxObj* BoxObj::Of(const GameObject& object) {
    return object.tag == BOX_TAG ? object.Get<BoxObj>() : nullptr;
}

float BoxObj::WidthOf(int level) {
    return LogicCtrl::IsColorBox(level) ? kColorBoxWidth : boxWidth;
}

Vec3 BoxObj::UprightAngles(int level) {
    return LogicCtrl::IsColorBox(level) ? Vec3{90, 0, 0} : Vec3{0, -90, 0};
}

void BoxObj::Start() {
    if (centerOfMassTrans && rigidbody) rigidbody->centerOfMass = centerOfMassTrans->LocalPosition();
}

void BoxObj::Update() {
    // A box without an id has not been registered for saving, so there is no record to refresh.
    if (!saveData->id.empty()) UpdateSaveData();
}

void BoxObj::CreateBox() {
    SetState(BoxState::create);
    HideTrailObj();
    if (appearAni) appearAni->SetEnabled(true);
}

void BoxObj::SetState(BoxState state) {
    curState = state;
    UpdateState();
}

void BoxObj::UpdateState() {
    if (!rigidbody) return;
    if (curState == BoxState::create) rigidbody->isKinematic = true;
    // States other than create and normal leave the flag as it was, so a box that goes from normal
    // to move stays a free body.
    if (curState == BoxState::normal) rigidbody->isKinematic = false;
}

void BoxObj::UpdateTrail() {
    ShowTrailObj();
    trailObj->startWidth = trailObj->endWidth = Object().LocalScale().x;
    const Color color = Looks().GetDegreeColor(curLevel);
    trailObj->startColor = WithAlpha(color, 1);
    trailObj->endColor = WithAlpha(color, 0);
}

void BoxObj::ShowTrailObj() {
    trailObj->SetEnabled(true);
}

void BoxObj::HideTrailObj() {
    trailObj->SetEnabled(false);
}

void BoxObj::WakeUpBoxRigid() {
    if (rigidbody) rigidbody->WakeUp();
}

void BoxObj::ExpandBoxRigid() {
    if (colliderObj) colliderObj->SetLocalScale(kExpandedScale);
    SetTimer("NormalBoxRigid", kExpandedTime, [this] { NormalBoxRigid(); });
}

void BoxObj::NormalBoxRigid() {
    // The timer may fire after ClearPhysics has taken the collider.
    if (colliderObj) colliderObj->SetLocalScale(1);
}

void BoxObj::ClearPhysics() {
    // The exchange empties each member as its object is destroyed, so later null tests hold at
    // once.
    Destroy(std::exchange(rigidbody, {}));
    Destroy(std::exchange(colliderObj, {}));
}

void BoxObj::DoJumpAction() {
    // A box that is already in the air, merging or spinning is left alone, so a jump cannot
    // overwrite those states.
    if (curState != BoxState::normal) return;
    SetState(BoxState::move);
    StartRoutine(IJumpCheck());
}

Routine BoxObj::IJumpCheck() {
    co_await Seconds{kShortestJump};
    // After the first second, the jump ends once the box is below shakeHeight. The frame count
    // bounds the wait at about 4 more seconds, for a box that comes to rest higher up.
    for (int left = FramesIn(kLongestFall); left > 0 && Object().LocalPosition().y >= Tuning().shakeHeight; --left) {
        co_await NextFrame{};
    }
    SetState(BoxState::normal);
}

bool BoxObj::IsCanSpeedUp() const {
    return (curState == BoxState::create || curState == BoxState::normal) && !speedAction;
}

void BoxObj::SpeedUp() {
    speedAction = true;
    SetTimer("EndSpeedUp", kPushRestTime, [this] { EndSpeedUp(); });

    // speedUpK is a percentage: 20 gives a factor of 1.2. The cast keeps the division from
    // dropping the fraction.
    const float factor = 1 + static_cast<float>(Tuning().speedUpK) / 100;
    Vec3& velocity = rigidbody->velocity;
    velocity.x *= factor;
    // Sideways speed has grown by now in either case, but a box that moves toward lower z, or not
    // at all along it, gets no push there and no effect.
    if (velocity.z <= 0) return;
    velocity.z *= factor;
    // The effect is kept for boxes whose z speed, after the push, is above the threshold.
    if (velocity.z <= Tuning().speedMinZ) return;

    GameObject& effect = Instantiate(*Looks().speedEffectObj, &Object());
    effect.SetLocalPosition({});
    effect.SetEuler(kEffectAngles);
    Destroy(effect, kSpeedEffectTime);
}

void BoxObj::SpeedUp2() {
    // Only marks the push and starts its rest time. The velocity is left to the caller.
    speedAction2 = true;
    SetTimer("EndSpeedUp2", kPushRestTime, [this] { EndSpeedUp2(); });
}

void BoxObj::PlaySelfBombEffect() const {
    Blast(*Looks().selfBoomEffect, Object().LocalPosition(), curLevel);
}

void BoxObj::PlayBombEffect() const {
    const Vec3 position = Object().Position();
    Blast(*Looks().boomEffectList.at(0), {position.x, position.y, -1}, curLevel);
}

void BoxObj::AddSaveData() {
    // A wild level gets no id here and is not added to the save.
    if (curLevel == kWildLevel) return;
    // The id is set before the record is handed over, and level and pose follow in UpdateSaveData.
    saveData->id = Rng().Guid();
    GameCtrl::sInstance->saveManager->AddBox(saveData);
    UpdateSaveData();
}

void BoxObj::UpdateSaveData() {
    saveData->level = curLevel;
    saveData->SetPose(Object().LocalPosition(), Object().LocalRotation());
    GameCtrl::sInstance->saveManager->UpdateBox(saveData);
}

void BoxObj::RemoveSaveData() {
    CancelTimer("AddSaveData");
    GameCtrl::sInstance->saveManager->Remove(*saveData);
}

}  // namespace volleyn
