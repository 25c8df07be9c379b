/*
 * Shows the score of a lost game and offers two ways on. A watched advert revives the level, while
 * the thanks button, which appears after a delay, resets the game. UpdateUI must run at each
 * opening, as it restarts both the advert check and that delay.
 */
#include "screens/panels/FailedPanel.h"

#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/ui/Text.h"
#include "screens/panels/AdLoading.h"
#include "screens/settings/AudioMgr.h"
#include "screens/settings/BindButton.h"
#include "sdk/adverts/AdCtrl.h"

namespace volleyn {

void FailedPanel::Start() {
    BindButton(adBtn, ButtonSound::Click, [this] { OnClickAd(); });
    BindButton(thanksBtn, ButtonSound::None, [this] { OnThanks(); });
}

void FailedPanel::UpdateUI(int score) {
    AudioMgr::PlaySoundStatic("failed");
    curScore->SetText(std::to_string(score));
    bestScore->SetText(std::to_string(Rules().GetBestScore()));
    StartRoutine(ICheckLoadAd(loadingObj, finishObj));

    thanksBtn->Object().SetActive(false);
    // A timer left from an earlier opening would bring the button out too soon.
    CancelTimer("ShowThanks");
    SetTimer("ShowThanks", kThanksDelay, [this] { thanksBtn->Object().SetActive(true); });
}

void FailedPanel::OnClickAd() {
    // A tap while the advert is still loading does nothing.
    if (AdCtrl::instance->IsLoadedContinueAd()) AdCtrl::instance->ShowContinueAds([this] { OnWatchAdSuccess(); });
}

void FailedPanel::OnWatchAdSuccess() {
    Object().SetActive(false);
    TheLevel().ReviveGame();
}

void FailedPanel::OnThanks() {
    Object().SetActive(false);
    GameCtrl::sInstance->ResetGame();
}

}  // namespace volleyn
