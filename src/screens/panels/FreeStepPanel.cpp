/*
 * Trades an advert for a random number of steps. OnWatchAdSuccess draws the reward, starts the
 * wheel towards it and books the steps at once. When the wheel stops, ShowResult refreshes the
 * menu's count and brings up the reward view. UpdateUI readies the panel for a new offer, so it
 * must run at each opening.
 */
#include "screens/panels/FreeStepPanel.h"

#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/menu/MainMenu.h"
#include "screens/minigames/SpinGame.h"
#include "screens/panels/AdLoading.h"
#include "screens/settings/AudioMgr.h"
#include "screens/settings/BindButton.h"
#include "sdk/adverts/AdCtrl.h"

namespace volleyn {
namespace {

constexpr float kRewardDelay = 0.5f;
constexpr float kHideDelay = 0.5f;

int StepsOf(int rewardID) {
    // Reward IDs count from 1, so ID 1 reads row 0.
    return Rules().freeWeightList.at(rewardID - 1).stepAmount;
}

}  // namespace

void FreeStepPanel::Start() {
    BindButton(closeBtn, ButtonSound::Close, [this] { OnClosePanel(); });
    BindButton(closeBtn2, ButtonSound::None, [this] { OnClosePanel2(); });
    BindButton(adBtn, ButtonSound::Click, [this] { OnWatchAd(); });
}

void FreeStepPanel::UpdateUI() {
    rewardID = kNoReward;
    bClose = bClick = false;
    const int offers = Rules().GetFreeAdStepAmount();
    remainText->SetText(fmt::format("remaining:{}", offers));
    closeBtn->interactable = true;
    adBtn->interactable = offers > 0;
    loadingObj->SetActive(false);
    finishObj->SetActive(true);
    // With no offers left the check is not started, and finishObj stays shown beside a disabled
    // button.
    if (offers > 0) StartRoutine(ICheckLoadAd(loadingObj, finishObj));
}

void FreeStepPanel::OnWatchAd() {
    AdCtrl::instance->ShowContinueAds([this] { OnWatchAdSuccess(); });
}

void FreeStepPanel::OnWatchAdSuccess() {
    // Only the first success after an opening counts; UpdateUI clears the flag.
    if (std::exchange(bClick, true)) return;
    // Both buttons stay off until the next UpdateUI, so the panel is left by closeBtn2 after a
    // spin.
    adBtn->interactable = closeBtn->interactable = false;
    spinGame->ResetGame();
    rewardID = Rules().GetStepRewardID();
    spinGame->Spin(rewardID);
    // The steps are added before the wheel stops, so a spin cut short does not lose them. The
    // menu's text follows in GetReward.
    Rules().AddStepCount(StepsOf(rewardID));
    Rules().UseFreeAdStepAmount();
}

void FreeStepPanel::GetReward() {
    // Taking the ID clears it, so a second call shows nothing, nor does one with no draw behind
    // it.
    const int won = std::exchange(rewardID, kNoReward);
    if (won <= 0) return;
    AudioMgr::PlaySoundStatic("moveGet");
    MainMenu::sInstance->UpdateStepText();
    stepImage->sprite = spinGame->GetRewardSpr(won - 1);
    stepAmountText->SetText(fmt::format("+{}", StepsOf(won)));
    SetTimer("ShowStepReward", kRewardDelay, [this] { getRewardObj->SetActive(true); });
}

void FreeStepPanel::OnClosePanel() {
    // A second tap during the closing animation neither replays it nor sets the timer again.
    if (!std::exchange(bClose, true)) {
        panelAni->Play("PanelClose");
        SetTimer("HidePanel", kHideDelay, [this] { Object().SetActive(false); });
    }
    TheLevel().ResetThrowBall();
}

void FreeStepPanel::OnClosePanel2() {
    getRewardObj->SetActive(false);
    OnClosePanel();
}

}  // namespace volleyn
