/*
 * Brings the level its passive items: the push rod, the speed-up area and the bomb. A countdown
 * ends by showing the item plane, and UsePassiveItem then opens an item, or leaves a routine
 * waiting until the level allows one. Both routines share the handle loopPassiveItem, so that one
 * can replace the other.
 */
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/items/FreeCellGrid.h"
#include "gameplay/level/Hud.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/level/MoveConfig.h"
#include "gameplay/rules/GameServices.h"
#include "gameplay/rules/LogicCtrl.h"

namespace volleyn {
namespace {

constexpr int kPushRodID = 1;
constexpr int kSpeedUpID = 2;
constexpr int kNextOfCycle = -1;

constexpr float passiveItemCD = 35;
constexpr float kOfferRetryPeriod = 5;
constexpr float kFireRetryPeriod = 0.4f;

constexpr float kPushRodTime = 2;
constexpr float kBombHeight = 7.3f;
constexpr Vec3 kBombVelocity{0, -10, 0};

}  // namespace

void LevelCtrl::InitPassiceItem() {
    // A handle that is still set keeps a second countdown from starting beside the first.
    if (!loopPassiveItem) loopPassiveItem = StartRoutine(IUpdateNextPassiveItem());
}

Routine LevelCtrl::IUpdateNextPassiveItem() {
    co_await Seconds{passiveItemCD};
    while (!IsCanUsePassiveItem() || IsHasPassiveItem()) co_await Seconds{kOfferRetryPeriod};
    TheHud().ShowItemFlyPlane();
}

// A positive id names the item itself; otherwise the rules choose it. Only a negative id moves the
// cycle on, so 0 opens the rules' item and leaves it next in line.
void LevelCtrl::UsePassiveItem(int forceID) {
    if (!IsCanUsePassiveItem()) {
        StopRoutine(loopPassiveItem);
        loopPassiveItem = StartRoutine(ILoopPassiveItem());
        return;
    }
    switch (forceID > 0 ? forceID : Rules().GetPassiveItemID()) {
        case kPushRodID: OpenTuizi(); break;
        case kSpeedUpID: OpenSpeedUpArea(); break;
        default: OpenItem5();
    }
    if (forceID < 0) Rules().UpdatePassiveItemID();
}

// It has taken the countdown's place, so it counts down afterwards, or no plane would ever come again.
Routine LevelCtrl::ILoopPassiveItem() {
    while (!IsCanUsePassiveItem()) co_await Seconds{kFireRetryPeriod};
    // The loop above has just seen that an item can be used, so this call does not take the branch
    // that would stop the very routine it runs in.
    UsePassiveItem(kNextOfCycle);
    co_await IUpdateNextPassiveItem();
}

void LevelCtrl::OpenTuizi() {
    Services().PlaySound("push");
    tuiziObj->SetActive(true);
    SetTimer("CloseTuizi", kPushRodTime, [this] { CloseTuizi(); });
}

void LevelCtrl::OpenSpeedUpArea() {
    Services().PlaySound("speedUp");
    speedUpObjs->SetActive(true);
    SetTimer("CloseSpeedUpArea", Tuning().speedTime, [this] { CloseSpeedUpArea(); });
}

void LevelCtrl::OpenItem5() {
    isUseItem5 = true;
    GameObject& bomb = Instantiate(*Looks().bombBoxObj, boxRoot.Get());
    // The cell centre has a height of 0, so the bomb starts 7.3 above it and is sent downwards.
    bomb.SetLocalPosition(GetEmptyPos() + kUp * kBombHeight);
    bomb.Require<Rigidbody>().velocity = kBombVelocity;
}

Vec3 LevelCtrl::GetEmptyPos() const {
    // The grid is built anew for each bomb, so it knows only where the boxes are now.
    FreeCellGrid grid;
    ForEachBox([&](const BoxObj& box) { grid.UpdateGridValue(box.Object().LocalPosition()); });
    return grid.CellCenter(grid.GetRandomGridIndex());
}

}  // namespace volleyn
