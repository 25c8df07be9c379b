/*
 * Pays gold for a watched advert and then holds the next one back for CDTime seconds.
 * OnWatchAdSuccess books the reward and sets nextADTime at once, and the buttons follow when the
 * coins have landed. UpdateAd picks the live or the grey button from the time left and, during a
 * cool-down, runs the countdown that calls it again at the end.
 */
#include <algorithm>

#include "gameplay/rules/LogicCtrl.h"
#include "gameplay/rules/ToolUnit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/skins/SkinPanel.h"
#include "sdk/adverts/AdCtrl.h"

namespace volleyn {
namespace {

/// The reward stops rising with the third advert of a day.
constexpr int kLastRewardRow = 2;
// Well under a second, so the shown time lags the clock only slightly.
constexpr float kCountdownPeriod = 0.3f;

int NextReward() {
    // Counts 0, 1 and 2 read rows 0, 1 and 2; a count of 5 stays on row 2.
    return Rules().adGoldRewardList.at(std::clamp(Rules().GetWatchAdRewardGoldCount(), 0, kLastRewardRow));
}

}  // namespace

int SkinPanel::CooldownLeft() {
    return static_cast<int>(std::max<std::int64_t>(0, nextADTime - AdCtrl::GetTimeSecond()));
}

void SkinPanel::UpdateAd() {
    rewardText->SetText(std::to_string(NextReward()));
    rewardText2->SetText(std::to_string(NextReward()));
    const bool isCoolingDown = CooldownLeft() > 0;
    adBtn->interactable = true;
    adBtn->Object().SetActive(!isCoolingDown);
    greyAdBtn->Object().SetActive(isCoolingDown);
    cdTimeText->Object().SetActive(isCoolingDown);
    // UpdateAd may run again during a cool-down, and without this a second countdown would join
    // the first.
    StopRoutine(countdown);
    if (isCoolingDown) countdown = StartRoutine(INextReward());
}

void SkinPanel::OnWatchAd() {
    if (!isInAni) AdCtrl::instance->ShowContinueAds([this] { OnWatchAdSuccess(); });
}

void SkinPanel::OnWatchAdSuccess() {
    // The button stays visible until the coins have landed, so it is disabled here to stop a
    // second tap; UpdateAd enables it again.
    adBtn->interactable = false;
    // Paid before the count goes up, or the player would get the next row's reward instead of the
    // one shown.
    Rules().AddGameGold(NextReward());
    Rules().AddWatchAdRewardGoldCount();
    nextADTime = AdCtrl::GetTimeSecond() + CDTime;
    StartRoutine(IPlayGetGoldAni());
}

Routine SkinPanel::INextReward() {
    int left = 0;
    do {
        left = CooldownLeft();
        cdTimeText->SetText(ToolUnit::GetLeftTimeStr(left));
        co_await Seconds{kCountdownPeriod};
    } while (left > 0);
    UpdateAd();
}

Routine SkinPanel::IPlayGetGoldAni() {
    co_await coinFlight.Play();
    UpdateGold();
    UpdateAd();
    UpdateBuy();
}

}  // namespace volleyn
