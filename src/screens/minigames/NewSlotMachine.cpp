/*
 * Spins three reels to one shared icon. Spin sets the results and starts the columns, the last
 * column calls CheckResult, and a second later the free-steps panel is told. From DoSpin on,
 * canSpin stays false until ResetGame, which keeps a second Spin out.
 */
#include "screens/minigames/NewSlotMachine.h"

#include "screens/menu/MainMenu.h"
#include "screens/minigames/NewColumn.h"
#include "screens/panels/FreeStepPanel.h"
#include "screens/settings/AudioMgr.h"

namespace volleyn {
namespace {

constexpr float kResultDelay = 1;

}  // namespace

std::array<int, NewSlotMachine::kReelCount> NewSlotMachine::GetRewardIconList(int rewardID) {
    // Reward 3 gives icon index 2 on all three reels.
    return {rewardID - 1, rewardID - 1, rewardID - 1};
}

void NewSlotMachine::Spin(int rewardID) {
    adState = kNoAd;
    if (!canSpin) return;
    // Must come before DoSpin, since each reel works out its distance from the result as its roll
    // begins.
    ResetReward(rewardID);
    DoSpin();
}

void NewSlotMachine::DoSpin() {
    // In this state no reel starts; the request is only noted in adState, and canSpin keeps its
    // value.
    if (!Object().IsActive() && adState == kAdShowing) {
        adState = kSpinAfterAd;
        return;
    }
    canSpin = false;
    adState = kNoAd;
    AudioMgr::PlaySoundStatic("numberGun");
    for (const auto& column : columns) column->Spin();
}

void NewSlotMachine::ResetGame() {
    canSpin = true;
    ResetReels();
}

void NewSlotMachine::ResetReward(int rid) {
    HideEffect();
    ResetReels();
    const auto resultIconList = GetRewardIconList(rid);
    for (int i = 0; i < kReelCount; ++i) columns[i]->SetResult(resultIconList[i]);
}

void NewSlotMachine::ResetReels() {
    for (const auto& column : columns) column->ResetGame();
}

void NewSlotMachine::HideEffect() {
    for (const auto& effect : rewardItemEffect) effect->SetActive(false);
}

void NewSlotMachine::CheckResult() {
    HideEffect();
    StartRoutine(DelayShowGetReward());
}

Routine NewSlotMachine::DelayShowGetReward() {
    co_await Seconds{kResultDelay};
    MainMenu::sInstance->freeStepPanel->ShowResult();
}

}  // namespace volleyn
