/*
 * Shows a new level and pays its reward: a passive item, gold, or nothing. UpdateUI draws the
 * reward and settles whether an interstitial is due, and ShowReward picks the matching view. Each
 * way out ends in Close, which hides the panel, shows the interstitial if there is one, and pays
 * out afterwards. The drawn reward lives in rewardItemID and rewardGameGold until then.
 */
#include "screens/panels/LevelUpPanel.h"

#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/app/GameMain.h"
#include "screens/menu/MainMenu.h"
#include "screens/settings/AudioMgr.h"
#include "screens/settings/BindButton.h"
#include "sdk/adverts/AdCtrl.h"
#include "sdk/adverts/AdsHelper.h"
#include "sdk/adverts/AdsManager.h"
#include "sdk/remoteconfig/GameFirebaseRemoteConfig.h"

namespace volleyn {
namespace {

constexpr int kAdvertFactor = 3;

bool GivesAnItem(int level) {
    // Levels 6, 9, 12 and so on.
    return level >= 6 && level % 3 == 0;
}

bool GivesGold(int level) {
    // Levels 4, 7, 10 and so on, except the one that opens the space mode. The remainder differs
    // from that of the item levels, so no level gives both.
    return level >= 4 && level % 3 == 1 && level != LevelUpPanel::kSpaceModeLevel;
}

bool IsInterstitialDue() {
    return GameFirebaseRemoteConfig::insertAdOpen &&
           GameSdk::AdsManager::Instance().IsIADValid(AdsHelper::ADMOB_INTERSTITIAL_ID) &&
           AdCtrl::instance->IsCanShowInsertAd();
}

}  // namespace

void LevelUpPanel::Start() {
    BindButton(closeBtn, ButtonSound::None, [this] { OnClosePanel(); });
    BindButton(collectADBtn, ButtonSound::None, [this] { OnWatchAd(); });
    BindButton(collectBtn, ButtonSound::None, [this] { OnCollect(); });
}

void LevelUpPanel::UpdateUI() {
    const int level = Rules().userLevel;
    // Read before the unlock below, so it is true only at the opening that unlocks the mode. A
    // player already past that level gets it at the next level-up.
    isShowUnlockSpace = level >= kSpaceModeLevel && !LogicCtrl::IsUnlockSpaceModel();
    if (isShowUnlockSpace) LogicCtrl::UnlockSpaceModel();
    GameMain::Upload103("volleyn_level", std::to_string(level));
    AudioMgr::PlaySoundStatic("levelUp");

    bClick = false;
    // A timer from an earlier opening could otherwise arm the close button early, and a tap meant
    // for the game would dismiss the panel.
    CancelTimer("SetClick");
    SetTimer("SetClick", kArmingTime, [this] { bClick = true; });

    lvText->SetText(std::to_string(level));
    lvText2->SetText(std::to_string(level));
    DrawReward(level);
    ShowReward();
    isHasAd = IsInterstitialDue();
}

void LevelUpPanel::DrawReward(int level) {
    rewardItemID = kNoReward;
    rewardGameGold = 0;
    if (GivesAnItem(level)) {
        // The item is fixed here and kept for the payout, so the one shown is the one given.
        rewardItemID = Rules().GetPassiveItemID();
        Rules().UpdatePassiveItemID();
    } else if (GivesGold(level)) {
        rewardItemID = kGoldReward;
        rewardGameGold = Rules().GetUpgradeGameGold();
        Rules().AddUpgradeGameGoldCount();
    }
}

void LevelUpPanel::ShowReward() {
    const bool isGold = rewardItemID == kGoldReward;
    const bool isItem = rewardItemID != kNoReward && !isGold;
    adPart->SetActive(!isGold && !isItem);
    rewardPart->SetActive(isGold || isItem);
    // Gold has to be taken through one of its two collect buttons, so the hint to tap is hidden.
    tapClick->SetActive(!isGold);

    rewardImage->Object().SetActive(isItem);
    if (isItem) rewardImage->sprite = rewardSpr.at(rewardItemID - 1);

    collectBtn->Object().SetActive(isGold);
    collectADBtn->Object().SetActive(isGold);
    rewardGoldText->Object().SetActive(isGold);
    rewardGoldText->SetText(fmt::format("×{}", rewardGameGold));
}

void LevelUpPanel::OnClosePanel() {
    if (bClick) Close(&LevelUpPanel::UsePassiveItem);
}

void LevelUpPanel::UsePassiveItem() {
    if (rewardItemID >= 0) TheLevel().CheckPassiveItem(rewardItemID);
}

void LevelUpPanel::OnCollect() {
    // Emptying the amount as it is read keeps a second tap from paying twice.
    Rules().AddGameGold(std::exchange(rewardGameGold, 0));
    OnCloseGold();
}

void LevelUpPanel::OnWatchAd() {
    AdCtrl::instance->ShowContinueAds([this] { OnWatchAdSuccess(); });
}

void LevelUpPanel::OnWatchAdSuccess() {
    // A reward of 50 becomes 150. Clearing isHasAd spares the player an interstitial straight
    // after the advert just watched.
    rewardGameGold *= kAdvertFactor;
    isHasAd = false;
    OnCollect();
}

void LevelUpPanel::OnCloseGold() {
    Close(&LevelUpPanel::CollectGold);
}

void LevelUpPanel::CollectGold() {
    MainMenu::sInstance->OnCollectGold();
}

void LevelUpPanel::Close(void (LevelUpPanel::*payOut)()) {
    Object().SetActive(false);
    // The host may answer when the scene has gone.
    const auto afterwards = [panel = Ref(*this), payOut] {
        if (panel) (*panel.*payOut)();
    };
    // Both callbacks pay out, so the reward does not hang on which one is called. With no
    // interstitial due, or when the attempt returns false, it is paid at once.
    if (!isHasAd || !AdCtrl::instance->TryShowInsertAd2(afterwards, afterwards)) afterwards();
    // Runs without waiting for the interstitial's callbacks, so the unlock panel may be asked for
    // before the reward is paid.
    if (isShowUnlockSpace) MainMenu::sInstance->TryShowUnlockPanel();
}

}  // namespace volleyn
