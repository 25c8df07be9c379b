/*
 * Turns two touching boxes into a single new one. A contact puts both into the merger state, and a
 * routine slides one onto the other, has the new box made and scored, and then removes the old
 * pair. The new box spins in the rotation state, from which it becomes a free body that can merge
 * in its turn, unless it has reached the target level and goes to the level's own animation.
 */
#include <algorithm>

#include "gameplay/box/BoxObj.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/Hud.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/level/MoveConfig.h"
#include "gameplay/rules/GameServices.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/physics/Collider.h"

namespace volleyn {
namespace {

constexpr int kSlideSteps = 5;
constexpr int kHitSounds = 5;
constexpr int kMergeVibration = 100;
constexpr float kInheritedSpeed = 0.8f;
constexpr float kFullTurn = 360;
/// From this angle of its spin on, a merged box may merge again.
constexpr float kReleaseAngle = 240;

Routine IMoveBoxAni(Ref<BoxObj> moveBox, Ref<BoxObj> staticBox) {
    const Vec3 start = moveBox->Object().LocalPosition();
    const Vec3 target = staticBox->Object().LocalPosition();
    // Steps 0 to 5 place the box six times, a frame apart. The target was read beforehand, so only
    // the moving box has to survive the slide.
    for (int step = 0; step <= kSlideSteps && moveBox; ++step) {
        moveBox->Object().SetLocalPosition(mix(start, target, static_cast<float>(step) / kSlideSteps));
        co_await NextFrame{};
    }
}

}  // namespace

bool BoxObj::IsCanMerger() const {
    return curState == BoxState::normal && TheLevel().IsInGame();
}

void BoxObj::OnContactEnter(const Contact& contact) {
    // The exchange sets the flag and yields its old value, so further contacts make no knock while
    // it is set.
    if (!std::exchange(bPlaySound, true)) Services().PlaySound("knock");
    OnContactStay(contact);
}

void BoxObj::OnContactStay(const Contact& contact) {
    BoxObj* other = Of(contact.other);
    // Both states change as soon as a merge begins, so the partner's own callback for the same
    // contact, or a third box that touches either, is turned away here.
    if (!other || !IsCanMerger() || !other->IsCanMerger()) return;
    if (isAllLevel != other->isAllLevel || (!isAllLevel && curLevel == other->curLevel)) OnBeginMerger(*other);
}

void BoxObj::OnBeginMerger(BoxObj& otherBox) {
    const bool isFaster = length(rigidbody->velocity) > length(otherBox.rigidbody->velocity);
    // A new box moves whatever the speeds, and if both are new, this one does. If neither is, the
    // faster moves, and at equal speeds the other box.
    const bool moves = isNewObj || (isFaster && !otherBox.isNewObj);
    SetState(BoxState::merger);
    otherBox.SetState(BoxState::merger);
    PlayMergerSound();
    // Stored now because ClearPhysics destroys both bodies before the new box is made, and in both
    // boxes because either may be the mover that passes it on.
    newVelocity = otherBox.newVelocity = (isFaster ? rigidbody : otherBox.rigidbody)->velocity;
    // The level runs it, so that it ends properly even if one of the two is taken away meanwhile.
    TheLevel().StartRoutine(moves ? IMergerAni(this, otherBox) : IMergerAni(otherBox, this));
}

void BoxObj::PlayMergerSound() {
    // A combo count of 0 plays hit01, and 4 or more play hit05.
    Services().PlaySound(fmt::format("hit0{}", std::clamp(TheLevel().GetComboCount() + 1, 1, kHitSounds)));
}

Routine BoxObj::IMergerAni(Ref<BoxObj> moveBox, Ref<BoxObj> staticBox) {
    moveBox->ClearPhysics();
    staticBox->ClearPhysics();
    // Place and axis are read before the slide, which brings the two positions together and during
    // which either box may vanish.
    const Vec3 place = staticBox->Object().LocalPosition();
    const Vec3 axis = GetFaVector(place - moveBox->Object().LocalPosition());
    co_await IMoveBoxAni(moveBox, staticBox);

    // If one box was destroyed during the slide, no new box is made, but the loop below still
    // removes the one that is left.
    if (moveBox && staticBox) moveBox->MergerNewBox(axis, place, GetNewLevel(*moveBox, *staticBox));
    for (const Ref<BoxObj>& box : {staticBox, moveBox}) {
        if (!box) continue;
        TheLevel().RemoveBox(*box);
        Destroy(box->Object());
    }
}

Vec3 BoxObj::GetFaVector(Vec3 vec) {
    // A quarter turn about y, with the height dropped: (3, 5, 4) becomes (-0.8, 0, 0.6).
    return Normalized({-vec.z, 0, vec.x});
}

int BoxObj::GetNewLevel(const BoxObj& moveBox, const BoxObj& staticBox) {
    // A wild box's own level is passed over when the other is plain: a plain 3 that meets a wild
    // box gives 4. A sum that reaches kWildLevel is replaced by a level from the rules.
    const int level = (staticBox.isAllLevel && !moveBox.isAllLevel ? moveBox : staticBox).curLevel + 1;
    return level < kWildLevel ? level : Rules().CreateNewBoxLevel();
}

int BoxObj::GetScore(int lv, int comboCount) {
    const auto& rows = Rules().degreeDataList;
    // Level 1 reads row 0, and levels beyond the table share its last row. A combo of 3 adds 2
    // points, while 0 and 1 add none.
    return rows.at(std::min(lv, static_cast<int>(rows.size())) - 1).score + std::max(0, comboCount - 1);
}

void BoxObj::MergerNewBox(Vec3 faVec, Vec3 initPos, int lv) const {
    LevelCtrl& level = TheLevel();
    Rules().AddExp();
    Services().Vibrate(kMergeVibration);

    const int size = Rules().GetSizeLevel(lv);
    BoxObj& box = level.CloneNewBoxObj(lv, size);
    box.Object().SetLocalPosition(initPos);
    // Keeps the new box from merging until IRotation releases it.
    box.SetState(BoxState::rotation);
    box.SetNewObj();
    box.StartRotation(faVec, newVelocity);
    box.AddSaveData();
    Looks().ChangeBox(box, lv);

    // This call yields the combo, so it has to come before the score and the boom force that use
    // it.
    const int combo = level.PlayMergeNewBoxEffect(box, size, Rules().GetColorType(lv));
    Rules().AddCurScore(GetScore(lv, combo));
    TheHud().UpdateScore();
    level.AddNewBox(box);
    level.AddBoomForce(initPos, combo, &box);
}

void BoxObj::StartRotation(Vec3 faVec, Vec3 initSpeed) {
    StartRoutine(IRotation(faVec, initSpeed));
}

// Each step takes two frames and counts as one.
Routine BoxObj::IRotation(Vec3 directV, Vec3 initSpeed) {
    const bool isTarget = curLevel >= Rules().GetTargetLevel() && curLevel <= kHighestLevel;
    const MoveConfig& tuning = Tuning();
    rigidbody->velocity = initSpeed * kInheritedSpeed;

    // Brings the axis from the parent's space into the box's own.
    const Vec3 axis = inverse(Object().LocalRotation()) * -directV;
    bool isReleased = false;
    for (float elapsed = 0;;) {
        const float progress = elapsed / tuning.rotationT;
        const float angle = std::min(kFullTurn, tuning.rotationCurves(progress) * kFullTurn);
        PoseModel(axis, angle, tuning.scaleCurves(progress));
        co_await NextFrame{};

        elapsed += kFrameTime;
        // A released box can meet a partner while it still spins. The new merge then takes over,
        // and this spin stops without another Release, which would undo the merger state.
        if (curState == BoxState::merger) break;
        // The exchange lets this happen once per spin. A target box is not released here, so it
        // cannot merge away before StartAni.
        if (angle >= kReleaseAngle && !isTarget && !std::exchange(isReleased, true)) {
            Release();
            ExpandBoxRigid();
        }
        if (elapsed >= tuning.rotationT) {
            // The second Release does no harm, and it frees a box whose curve never reached the
            // release angle.
            isTarget ? TheLevel().StartAni(*this) : Release();
            break;
        }
        co_await NextFrame{};
    }

    // Both ways out of the loop end here, so an interrupted spin also returns to the base pose.
    PoseModel(kUp, 0, 0);
    CloseNewObj();
    if (curLevel > kHighestLevel) GameCtrl::sInstance->RestartGame();
}

// Boxes that met one above the other leave no axis to turn about.
void BoxObj::PoseModel(Vec3 axis, float angle, float swelling) {
    const Quat turn = axis == Vec3{} ? kNoRotation : AngleAxis(angle, axis);
    modelObj->SetLocalRotation(FromEuler(baseModelRotation) * turn);
    modelObj->SetLocalScale(baseModelScale + swelling);
}

void BoxObj::Release() {
    // The body has to stop being kinematic before it is woken.
    SetState(BoxState::normal);
    WakeUpBoxRigid();
}

}  // namespace volleyn
