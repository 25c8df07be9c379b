/*
 * Answers the screens' questions about money and rewards from the wallet, the reward table and
 * PropCtrl's active list. It also holds one waiting callback: SetCallBack stores it, replacing an
 * earlier one, and GetMoneyReward empties the slot and calls it, or does nothing when none waits.
 */
#include "screens/economy/FortelloHelper.h"

#include <algorithm>

#include "platform/math/Random.h"
#include "screens/economy/CRewardPool.h"
#include "screens/economy/LocalFortello.h"
#include "screens/economy/PropCtrl.h"

namespace volleyn::FortelloHelper {
namespace {

constexpr int kWatchedRewards = 5;

}  // namespace

float GetLocalMoney(float dollars) {
    return dollars;
}

float GetMoneyK() {
    return 1;
}

std::string GetMoneyFlag() {
    return "$";
}

float GetCash() {
    return LocalFortello::GetCash();
}

float GetMyMoneyUS() {
    return GetCash();
}

int GetCoin() {
    return 0;
}

int GetRandomInList(std::vector<int>& list) {
    const int index = Rng().Below(static_cast<int>(list.size()));
    const int element = list.at(index);
    // Erasing the drawn element means that repeated draws from one list go through it without
    // drawing the same entry twice.
    list.erase(list.begin() + index);
    return element;
}

bool IsRewardIDCanUse(int idx) {
    // IsCanUse looks at the limits alone, so activity is tested here, and an inactive id never
    // reaches the table.
    return std::ranges::count(PropCtrl::s_ActiveRewardPool.Value(), idx) > 0 && DataMgr::RewardPool(idx).IsCanUse();
}

bool IsShowWarning() {
    int usesLeft = 0;
    for (int id = 1; id <= kWatchedRewards; ++id) usesLeft += DataMgr::RewardPool(id).GetTodayUseAmount();
    // A count past its limit makes a negative share, so the sum can fall below 0.
    return usesLeft <= 0;
}

void GetFortelloLevelRewardDollar(std::string name) {
    activityName = std::move(name);
}

void SetCallBack(RewardCallback callback) {
    OnRewardGet = std::move(callback);
}

void GetMoneyReward(FortelloGetResult result, int type, float value, float originCash) {
    // Taken out first, so that a callback that asks again keeps its new ask.
    if (const auto callback = std::exchange(OnRewardGet.Value(), {})) callback(result, type, value, originCash);
}

}  // namespace volleyn::FortelloHelper
