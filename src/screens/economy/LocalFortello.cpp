/*
 * Keeps the cash and coin balances in the key-value store and picks the rewards to ask for. A
 * change of balance passes the network check, is written to the store and then reported to the one
 * listener, which reads the new balance back. An ask finds a usable row, notes its id and leaves a
 * callback in FortelloHelper; the answer then goes to PropCtrl as a use or as an error.
 * LaunchEvent is the path that grants a reward's value directly.
 */
#include "screens/economy/LocalFortello.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/logging/Log.h"
#include "core/util/StringUtils.h"
#include "platform/host/Host.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/economy/CRewardPool.h"
#include "screens/economy/NetErrorPanel.h"
#include "screens/economy/PropCtrl.h"

namespace volleyn {
namespace {

using FortelloHelper::FortelloGetResult;

constexpr std::string_view LocalCash = "LocalFortello_LocalCash";
constexpr std::string_view LocalCoin = "LocalFortello_LocalCoin";
constexpr std::string_view TAG = "LOCAL_FORTELLO";
constexpr std::chrono::seconds ASK_TIME_DELTA{20};

constexpr int CASH_ID_START = 1;
constexpr int CASH_ID_END = 9;
constexpr int COIN_ID_START = 10;
constexpr int COIN_ID_END = 19;
constexpr int kNoReward = -1;
constexpr int kGrantingEvent = 1;

bool RequireNetwork() {
    if (!TheHost().device.isOnline) NetErrorPanel::ShowPanel();
    return TheHost().device.isOnline;
}

bool IsTooSoonAfter(DateTime lastAsk) {
    return TheHost().TrustedNow() - lastAsk < ASK_TIME_DELTA;
}

// Takes the lowest id that is active, under both limits and not in PropCtrl's error state, so
// earlier rows are used up before later ones.
int FindUsableReward(int firstID, int lastID) {
    for (int id = firstID; id <= lastID; ++id) {
        // The last coin id stands for another row: 19 reads row 60, and the caller gets 60 back,
        // since the row's own id is returned.
        const CRewardPool& row = DataMgr::RewardPool(id == COIN_ID_END ? DataMgr::kLastCoinRow : id);
        if (row.GetTodayUseAmount() > 0 && !PropCtrl::IsRewardInErrorState(row.m_ID)) return row.m_ID;
    }
    return kNoReward;
}

void Ask(int rewardID, FortelloHelper::RewardCallback onAnswer) {
    FortelloHelper::GetFortelloLevelRewardDollar(fmt::format("ID_{}", rewardID));
    // Cash and coins share this one slot, so an ask of either kind replaces an ask that still
    // waits.
    FortelloHelper::SetCallBack(std::move(onAnswer));
}

void CountAnswer(int rewardID, FortelloGetResult result) {
    const bool success = result == FortelloGetResult::Success;
    Log::printc(TAG, rewardID, success);
    // The remembered ids start at 0, which is no reward, so an answer without an ask is logged but
    // not counted.
    if (rewardID <= 0) return;
    if (success) {
        PropCtrl::GetRewardID(rewardID);
    } else {
        // FindUsableReward passes over a reward in the error state, so the next ask can move on to
        // another.
        PropCtrl::AddErrorRewardID(rewardID);
    }
}

}  // namespace

void LocalFortello::Init() {
    Instance = std::make_unique<LocalFortello>();
    Log::printc("LocalFortello Init");
}

// Setting the last ask 20 seconds back lets the first ask through at once. The coin time copies
// the cash time, which works because the cash time is declared first in the class.
LocalFortello::LocalFortello()
    : lastAskCashTime(TheHost().TrustedNow() - ASK_TIME_DELTA), lastAskCoinTime(lastAskCashTime) {}

float LocalFortello::GetCash() {
    const float cash = StringUtils::Parse<float>(Store().GetString(LocalCash)).value_or(0);
    // Text that parses to infinity or to no number counts as 0, or it would spoil every later sum.
    return std::isfinite(cash) ? cash : 0;
}

int LocalFortello::GetCoin() {
    return Store().GetInt(LocalCoin);
}

void LocalFortello::AddCash(float money) {
    if (!RequireNetwork()) return;
    // A negative amount spends, and the balance stops at 0: 3 with -5 added gives 0.
    const float cash = std::max(0.0f, GetCash() + money);
    Store().SetString(LocalCash, StringUtils::FormatFloat(cash));
    Log::printc("cash", cash, money);
    Log::printc("UpdateUserStaticAction");
    UpdateUserStaticAction();
}

void LocalFortello::AddCoin(int coin) {
    if (!RequireNetwork()) return;
    // The sum is made in 64 bits and then clamped, as adding 1 to a full int would overflow; here
    // the balance stays at the largest int.
    const std::int64_t sum = std::int64_t{GetCoin()} + coin;
    Store().SetInt(LocalCoin, static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
    UpdateUserStaticAction();
}

void LocalFortello::SetUpdateUserStaticAction(std::function<void(bool success)> action) {
    OnUpdateUserStaticAction = std::move(action);
}

void LocalFortello::UpdateUserStaticAction() const {
    if (OnUpdateUserStaticAction) OnUpdateUserStaticAction(true);
}

void LocalFortello::LaunchEvent(int rewardID, const FortelloSDK::FinishAction& onFinish, int type) {
    const bool online = TheHost().device.isOnline;
    // The grant comes before the callback, so onFinish finds the new balance in the store. The row
    // is looked up for the granting type alone, so other types may carry an id that has no row.
    if (online && type == kGrantingEvent) Grant(DataMgr::RewardPool(rewardID));
    if (onFinish) onFinish(online, nullptr);
}

void LocalFortello::AskForCash() {
    if (IsTooSoonAfter(lastAskCashTime)) return;
    const int id = FindUsableReward(CASH_ID_START, CASH_ID_END);
    Log::printc(TAG, "ask cash", id);
    // Leaving before the time is set means that an ask which finds nothing may be repeated at
    // once.
    if (id == kNoReward) return;
    cashRewardID = id;
    lastAskCashTime = TheHost().TrustedNow();
    // The callback holds a bare pointer to this wallet, which must outlive the ask.
    Ask(id, std::bind_front(&LocalFortello::OnAskCashCallBack, this));
}

void LocalFortello::AskForCoin() {
    if (IsTooSoonAfter(lastAskCoinTime)) return;
    // Unlike an ask for cash, one that finds nothing still counts.
    lastAskCoinTime = TheHost().TrustedNow();
    const int id = FindUsableReward(COIN_ID_START, COIN_ID_END);
    Log::printc(TAG, "ask coin", id);
    if (id == kNoReward) return;
    coinRewardID = id;
    Ask(id, std::bind_front(&LocalFortello::OnAskCoinCallBack, this));
}

// The id is the one last asked for, not one carried by the answer, and the remaining arguments are
// ignored.
void LocalFortello::OnAskCashCallBack(FortelloGetResult result, int, float, float) const {
    CountAnswer(cashRewardID, result);
}

void LocalFortello::OnAskCoinCallBack(FortelloGetResult result, int, float, float) const {
    CountAnswer(coinRewardID, result);
}

void LocalFortello::Grant(const CRewardPool& reward) {
    if (reward.IsMoney()) {
        AddCash(reward.m_Value);
    } else {
        // The cast drops a fraction, so a value of 2.9 grants 2 coins.
        AddCoin(static_cast<int>(reward.m_Value));
    }
}

}  // namespace volleyn
