/*
 * Keeps the per-reward counters and the list of active pools, both in memory and in the key-value
 * store. InitRewardData fills the arrays, and GetRewardID then raises memory and store together,
 * so the load has to come first or stored counts would be overwritten with smaller ones. Error
 * counts have no array: they are read from the store and written back on each use.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/util/StringUtils.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/economy/CRewardPool.h"
#include "screens/economy/PropCtrl.h"

namespace volleyn {
namespace {

constexpr std::string_view todayStr = "today_reward_pool_count_";
constexpr std::string_view lifeStr = "life_reward_pool_count_";
constexpr std::string_view errorStr = "error_reward_pool_count_";

// An error count is kBadDay for each bad day, plus today's errors in its last two digits.
constexpr int kBadDay = 10000;
// The fifth error of a first bad day turns 4 into 5 and then 10005. The sixth gives 10006, which
// no longer equals five, so the day is not counted twice.
constexpr int kErrorsOfBadDay = 5;
constexpr int kBadDaysToBlock = 3;

int ErrorsToday(int count) {
    return count % 100;
}

int LoadCount(std::string_view prefix, int rewardID) {
    return Store().GetInt(fmt::format("{}{}", prefix, rewardID));
}

void SaveCount(std::string_view prefix, int rewardID, int count) {
    Store().SetInt(fmt::format("{}{}", prefix, rewardID), count);
}

}  // namespace

void PropCtrl::InitRewardData() {
    for (int id = 1; id <= REWARD_MAX_AMOUNT; ++id) {
        s_TodayRewardPoolCount->at(id - 1) = LoadCount(todayStr, id);
        s_LifeRewardPoolCount->at(id - 1) = LoadCount(lifeStr, id);
    }
}

void PropCtrl::ActiveRewardPool() {
    std::vector<int>& active = s_ActiveRewardPool;
    for (int position = 1; position <= std::ssize(DataMgr::s_RewardPoolList.Value()); ++position) {
        // The position in the list, counted from one, is itself the id that gets saved. Pools that
        // are already active are passed over, so repeated calls add no duplicates.
        const bool isDue = s_LoginDays >= DataMgr::RewardPool(position).m_ActiveDay;
        if (isDue && std::ranges::count(active, position) == 0) active.push_back(position);
    }
    SaveList(kActivePoolsKey, active);
}

void PropCtrl::ClearTodayRewardPool() {
    s_TodayRewardPoolCount->fill(0);
    for (int id = 1; id <= REWARD_MAX_AMOUNT; ++id) {
        SaveCount(todayStr, id, 0);
        ClearRewardErrorAmount(id);
    }
}

void PropCtrl::GetRewardID(int rewardID) {
    // An id outside 1 to 110 makes at() throw before anything is stored.
    SaveCount(todayStr, rewardID, ++s_TodayRewardPoolCount->at(rewardID - 1));
    SaveCount(lifeStr, rewardID, ++s_LifeRewardPoolCount->at(rewardID - 1));
}

void PropCtrl::AddErrorRewardID(int rewardID) {
    const int count = LoadCount(errorStr, rewardID) + 1;
    SaveCount(errorStr, rewardID, ErrorsToday(count) == kErrorsOfBadDay ? count + kBadDay : count);
}

void PropCtrl::ClearRewardErrorAmount(int rewardID) {
    // Whole-number division drops today's digits: 20003 becomes 2 and then 20000.
    SaveCount(errorStr, rewardID, LoadCount(errorStr, rewardID) / kBadDay * kBadDay);
}

bool PropCtrl::IsRewardInErrorState(int rewardID) {
    const int count = LoadCount(errorStr, rewardID);
    return ErrorsToday(count) >= kErrorsOfBadDay || count / kBadDay >= kBadDaysToBlock;
}

std::vector<int> PropCtrl::GetList(std::string_view key) {
    const std::string text = Store().GetString(key);
    std::vector<int> list;
    for (const std::string_view piece : StringUtils::Split(text, ";")) {
        if (piece.empty()) continue;
        const auto number = StringUtils::Parse<int>(piece);
        // One unreadable piece discards the whole list, not just itself.
        if (!number) return {};
        list.push_back(*number);
    }
    return list;
}

void PropCtrl::SaveList(std::string_view key, const std::vector<int>& list) {
    std::string text;
    for (const int number : list) text += fmt::format("{};", number);
    Store().SetString(key, std::move(text));
}

}  // namespace volleyn
