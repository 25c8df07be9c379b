/*
 * Deals the waiting box and launches it. A routine polls for an empty launch spot and calls
 * ThrowNewBox once the last launch has had its pause and no box or item is busy. DealBox makes,
 * places and registers the box; DropNewBox moves it from curThrowObj to levelBoxList, and the
 * emptied curThrowObj is what the routine looks for. The box known to clickArea has to follow
 * curThrowObj, so SetThrowBox sets both.
 */
#include <algorithm>

#include "gameplay/box/BoxClickArea.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/box/ShootFire.h"
#include "gameplay/level/Hud.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/GameServices.h"
#include "gameplay/rules/LogicCtrl.h"

namespace volleyn {
namespace {

constexpr float kFirstCheckDelay = 0.5f;
constexpr float kCheckPeriod = 0.3f;
constexpr float kPauseAfterLaunch = 1;
constexpr float kBottomWallGap = 0.4f;

constexpr float kHoverHeight = 0.05f;
/// Above the waiting box's centre, at scale 1.
constexpr float kLightHeight = 0.97f;

}  // namespace

void LevelCtrl::LoopThrowBall() {
    StartRoutine(ICheckWorking());
}

Routine LevelCtrl::ICheckWorking() {
    co_await Seconds{kFirstCheckDelay};
    while (true) {
        if (!curThrowObj && IsInGame()) {
            // The level can be won or lost during this wait, so the state is looked at again
            // below.
            if (dropBallIng) co_await Seconds{kPauseAfterLaunch};
            dropBallIng = false;
            if (!IsHasBoxWork() && isCanThrowBall) {
                if (IsInGame()) Rules().TryUpdateUser();
                ThrowNewBox();
            }
        }
        co_await Seconds{kCheckPeriod};
    }
}

bool LevelCtrl::IsHasBoxWork() const {
    const auto isBusy = [](const Ref<BoxObj>& box) { return box && box->GetCurState() != BoxState::normal; };
    // While isUseItem1 is set, the launch spot is kept for the rainbow ball. Entries whose box was
    // destroyed do not block.
    return isUseItem1 || std::ranges::any_of(levelBoxList, isBusy);
}

void LevelCtrl::ThrowNewBox() {
    if (curThrowObj || !IsInGame()) return;
    const GameObject& box = DealBox(Rules().CreateNewBoxLevel()).Object();
    // The offset grows with the box: at scale 0.5 the light hangs 0.97 * 0.5 = 0.485 above its
    // centre.
    lightEffect->SetLocalPosition(box.LocalPosition() + kUp * kLightHeight * box.LocalScale().x);
    lightEffect->SetLocalScale(box.LocalScale());
    lightEffect->SetActive(true);
    CheckGameFail();
}

void LevelCtrl::ThrowMaxBox() {
    // The old box has to go first, because DealBox overwrites curThrowObj and would leave that box
    // behind in the scene.
    DiscardThrowBox();
    DealBox(Rules().GetTargetLevel() - 1);
}

BoxObj& LevelCtrl::DealBox(int level) {
    BoxObj& box = MakeBox(level);
    box.Object().SetLocalPosition(LaunchPosition(box.GetBoxWidth() * box.Object().LocalScale().x));
    box.CreateBox();
    SetThrowBox(box);
    return box;
}

Vec3 LevelCtrl::LaunchPosition(float halfSize) const {
    // The half-size is added to z as well, so the near side of a box lines up with startPos
    // whatever its size. For 0.5 the centre lies at 0.05 + 0.5 = 0.55 in height.
    return Flat(startPos->LocalPosition()) + Vec3{0, kHoverHeight + halfSize, halfSize};
}

void LevelCtrl::SetThrowBox(BoxObj& box) {
    curThrowObj = box;
    clickArea->SetCurBox(box);
    box.OpenDrawLine();
}

// The box is neither made the waiting one nor put on the list; that is left to the caller.
BoxObj& LevelCtrl::CreateCashBox() {
    BoxObj& box = Instantiate(*Looks().cashBoxObj, boxRoot.Get());
    box.SetLevel(kWildLevel);
    box.SetAllLevel();
    box.SetCashBox();
    box.CreateBox();
    box.OpenDrawLine();
    return box;
}

void LevelCtrl::DropNewBox() {
    if (!curThrowObj || !curThrowObj->Object().IsActive()) return;
    // Having no steps left matters only when isForceStep is off. The box then stays waiting.
    if (!isForceStep && Rules().curStepCount <= 0) return TheHud().ShowFreeMovePanel();

    Rules().UseStepCount();
    Services().Upload103("volleyn_move", "");
    Rules().AddCashStep();
    TheHud().UpdateStepText();

    // curThrowObj is emptied before OnDropBall, so the box no longer counts as waiting while it is
    // being launched.
    BoxObj& box = *std::exchange(curThrowObj, {});
    box.OnDropBall();
    if (box.IsAllLevel()) isUseItem1 = false;
    dropBallIng = true;
    AddNewBox(box);
    bottomWall->SetActive(false);
    SetTimer("ShowBottomWall", kBottomWallGap, [this] { ShowBottomWall(); });
}

void LevelCtrl::ResetThrowBall() {
    if (!curThrowObj) return;
    curThrowObj->ResetShootDirect();
    SetThrowBox(*curThrowObj);
    shootFire->Object().SetActive(false);
    lightEffect->SetActive(!curThrowObj->IsAllLevel());
    TheHud().ShowItemBtns();
}

void LevelCtrl::CloseThrowBox() {
    DiscardThrowBox();
    CloseLightEffect();
    shootFire->Object().SetActive(false);
    TheHud().CloseDropLine();
    TheHud().ShowItemBtns();
}

// A rainbow ball goes too, waiting or still on its way, and the spawn loop must not wait for its launch.
void LevelCtrl::DiscardThrowBox() {
    for (Ref<BoxObj>* box : {&curThrowObj, &arrivingBox}) {
        if (*box) Destroy(std::exchange(*box, {})->Object());
    }
    clickArea->SetCurBox(nullptr);
    isUseItem1 = false;
}

void LevelCtrl::UpdateBox() {
    if (curThrowObj) curThrowObj->WakeUpBoxRigid();
}

void LevelCtrl::UpdateShootFire(Vec3 position, float power, Quat direct) {
    if (!curThrowObj) return;
    shootFire->Object().SetActive(true);
    shootFire->UpdateFire(position, power, direct);
}

void LevelCtrl::CloseFinger() {
    // Once the tips are hidden, further calls stop here and leave the warning line alone.
    if (!fingerTips->IsActiveSelf()) return;
    fingerTips->SetActive(false);
    TheHud().CloseWarningLine2();
}

}  // namespace volleyn
