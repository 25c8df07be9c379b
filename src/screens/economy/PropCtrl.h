#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Static.h"

namespace volleyn {

/// The player's login days and what is counted by the day. A day is not the calendar's: it begins with the first check
/// that comes 22 hours or more after the last one began.
class PropCtrl {
public:
    /// Reward ids run from 1 to this.
    static constexpr int REWARD_MAX_AMOUNT = 110;
    using RewardCounts = std::array<int, REWARD_MAX_AMOUNT>;

    /// Loads the stored state and runs the day check. The rules and the reward pools must have been loaded.
    static void InitData();
    static void InitLogin();

    static void CheckRefreshDay();
    /// Counts a day however little time has passed, and leaves the start of the 22 hours where it is.
    static void ForceRefreshDay();
    /// When it answers true, the next 22 hours have begun.
    static bool IsNewDay();
    /// Whole seconds until the next day may begin.
    static int GetRewardLeftTime();
    /// Whether curTime is on a later calendar day.
    static bool IsAnotherDay(DateTime lastTime, DateTime curTime);

    static void InitRewardData();
    static void ActiveRewardPool();
    static void ClearTodayRewardPool();
    /// Counts one use of the reward.
    static void GetRewardID(int rewardID);
    static void AddErrorRewardID(int rewardID);
    /// Forgets today's errors but not the bad days.
    static void ClearRewardErrorAmount(int rewardID);
    /// Five errors block a reward for the day, and three such days block it for good.
    static bool IsRewardInErrorState(int rewardID);

    /// Empty when the stored text is not a list.
    static std::vector<int> GetList(std::string_view key);
    static void SaveList(std::string_view key, const std::vector<int>& list);

    static void OnShowRatingPanel();
    static void AddPlayAdCounts();

    static inline Static<int> s_LoginDays;
    /// Rating prompts shown today.
    static inline Static<int> s_RatingShowCount;
    /// When the check before the latest was made.
    static inline Static<DateTime> s_LoginTime;
    /// When the current day began.
    static inline Static<DateTime> s_LastRewardTime;
    /// Whether the latest check counted a day.
    static inline Static<bool> s_IsCheckRefresh;
    /// Whether that was the second login day, and no calendar day was skipped before it.
    static inline Static<bool> s_SecondDay;

    static inline Static<int> s_TaskStarAmount;
    static inline Static<int> s_KeyItemAmount;
    static inline Static<int> s_KeyMaxLevel;

    /// Reward ids in the order in which they became active.
    static inline Static<std::vector<int>> s_ActiveRewardPool;
    // Uses, at the reward's id less one.
    static inline Static<RewardCounts> s_TodayRewardPoolCount;
    static inline Static<RewardCounts> s_LifeRewardPoolCount;

private:
    static constexpr std::string_view kActivePoolsKey = "s_ActiveRewardPool";

    static void LoadLogin();
    static void CountLoginDay();
    static void SaveLogin(DateTime now);
};

}  // namespace volleyn
