/*
 * Moves the clock between launches to check how game days, reward pools and daily counters follow
 * one another. A game day begins with a launch at least 22 hours after the launch that began the
 * last one, and that step resets daily counts and activates further pools. LaunchAfter sets the
 * time as a distance from the first launch, while Shift moves it under the running game. Both
 * leave the store in place, and the tests read the stored keys directly, so the formats of these
 * are fixed here too.
 */
#include <nlohmann/json.hpp>

#include "game/GameTest.h"
#include "gameplay/rules/LogicCtrl.h"
#include "screens/economy/CRewardPool.h"
#include "screens/economy/FortelloHelper.h"
#include "screens/economy/PropCtrl.h"

namespace volleyn {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A reward pool that never becomes active.
nlohmann::json IdleRow(int id) {
    // An active day of 10000 is far beyond the login days that these tests reach.
    return {{"id", id},         {"pool_id", 3}, {"day_limit", 1},     {"life_limit", 1},
            {"reward_type", 1}, {"value", 1},   {"active_day", 10000}};
}

/// The table of reward pools with these rows, lengthened with idle ones up to `count`.
std::string RewardPools(nlohmann::json rows, int count = DataMgr::kLastCoinRow) {
    while (std::ssize(rows) < count) rows.push_back(IdleRow(static_cast<int>(rows.size()) + 1));
    return rows.dump();
}

class Daily : public GameTest {
protected:
    Daily() {
        // Set in the constructor, before SetUp, so that the first launch already reads it. Reward
        // 1 allows two uses a day and three in all, reward 2 opens on day 2, and reward 3 is open
        // from the start. The idle rows carry on from id 4.
        Overlay("JsonFile/Cobbleton_Fortello.json", RewardPools(nlohmann::json::parse(R"([
            {"id": 1, "pool_id": 1, "day_limit": 2, "life_limit": 3, "reward_type": 1, "value": 0.5, "active_day": 1},
            {"id": 2, "pool_id": 1, "day_limit": 1, "life_limit": 9, "reward_type": 2, "value": 20, "active_day": 2},
            {"id": 3, "pool_id": 2, "day_limit": 1, "life_limit": 9, "reward_type": 1, "value": 1, "active_day": 0}
        ])")));
    }

    /// Starts the game again at this distance from the very first launch.
    void LaunchAfter(Ticks time) {
        ShutDown();
        // The distance counts from the fixed start, not from the last launch, so it can also put
        // the clock back.
        options.virtualStart = kStartTime + time;
        Launch();
    }

    static int LoginDays() { return Store().GetInt("login_days"); }
    static int UsesLeft(int id) { return DataMgr::RewardPool(id).GetTodayUseAmount(); }
};

TEST_F(Daily, FirstLaunchIsDayOne) {
    EXPECT_EQ(LoginDays(), 1);
    EXPECT_EQ(Store().GetInt("game_version"), 1);
    EXPECT_EQ(Store().GetInt("first_dayofyear"), 69);
    // Ids 1 and 3 have an active day of at most 1; id 2 has to wait for day 2. Each id is followed
    // by a semicolon, the last one too.
    EXPECT_EQ(Store().GetString("s_ActiveRewardPool"), "1;3;");
    // Leaves the last six digits open, because some time passes between the start and the moment
    // of writing.
    EXPECT_THAT(Store().GetString("last_reward_Time"), testing::MatchesRegex("639087408000[0-9]{6}"));
    EXPECT_EQ(Store().GetString("last_loginTime"), Store().GetString("last_reward_Time"));
}

TEST_F(Daily, ATableOfPoolsOutOfOrderOrTooLongOrTooShortStopsTheStartAndSaysWhere) {
    // The rows break one rule each: an id that skips a position, one row more than the 110
    // allowed, and one row too few.
    const std::pair<std::string, const char*> cases[] = {
        {RewardPools({IdleRow(1), IdleRow(3)}), R"(row 2, key "id": 3 is not the row's position, 2)"},
        {RewardPools(nlohmann::json::array(), 111), R"(row 111, key "id": 111 is past the last reward id, 110)"},
        {RewardPools(nlohmann::json::array(), 59), "row 60 is missing"},
    };
    for (const auto& [table, message] : cases) {
        Overlay("JsonFile/Cobbleton_Fortello.json", table);
        EXPECT_THAT([this] { Restart(); },
                    ThrowsMessage<FatalError>(AllOf(HasSubstr("\"Cobbleton_Fortello\""), HasSubstr(message))));
    }
    // The longest table that is allowed must load, and its last row must be found by its id.
    Overlay("JsonFile/Cobbleton_Fortello.json", RewardPools(nlohmann::json::array(), PropCtrl::REWARD_MAX_AMOUNT));
    Restart();
    EXPECT_EQ(DataMgr::RewardPool(PropCtrl::REWARD_MAX_AMOUNT).m_ID, PropCtrl::REWARD_MAX_AMOUNT);
}

TEST_F(Daily, DayLastsTwentyTwoHoursFromTheLaunchThatBeganIt) {
    // 22 hours are 79,200 seconds, so one second less is still day 1. Day 2 began at 22h and is
    // over at 50h; day 3 began at 50h and lasts until 72h. A clock put back by 30 days changes
    // nothing, and an absence of almost 87 days adds a single day.
    const std::pair<Ticks, int> launches[] = {
        {79'199s, 1},   {79'200s, 2},  {43h, 2}, {50h, 3},      {71h, 3},
        {-days{30}, 3}, {72h - 1s, 3}, {72h, 4}, {days{90}, 5},
    };
    for (const auto& [time, day] : launches) {
        LaunchAfter(time);
        EXPECT_EQ(LoginDays(), day) << time / 1s << " s";
    }
}

TEST_F(Daily, OnlyANewDayResetsWhatIsCountedDaily) {
    Rules().AddWatchAdRewardGoldCount();
    PropCtrl::OnShowRatingPanel();

    LaunchAfter(21h);
    EXPECT_FALSE(PropCtrl::s_IsCheckRefresh.Value());
    EXPECT_EQ(Rules().GetWatchAdRewardGoldCount(), 1);
    EXPECT_EQ(PropCtrl::s_RatingShowCount.Value(), 1);
    // One of the 22 hours is left, in seconds.
    EXPECT_EQ(PropCtrl::GetRewardLeftTime(), 3600);

    // The clock now stands at 23 hours, past the end of the day, but the remaining time stops at 0
    // and does not turn negative.
    Time().Shift(2h);
    RunSeconds(61);
    EXPECT_EQ(LoginDays(), 1) << "a day begins only with a launch";
    EXPECT_EQ(PropCtrl::GetRewardLeftTime(), 0);

    Restart();
    EXPECT_TRUE(PropCtrl::s_IsCheckRefresh.Value());
    EXPECT_EQ(Rules().GetWatchAdRewardGoldCount(), 0);
    EXPECT_EQ(PropCtrl::s_RatingShowCount.Value(), 0);
}

TEST_F(Daily, SecondDayMustNotSkipACalendarDay) {
    // The first launch is at noon: 35 hours later it is 23:00 on the next day, and 37 hours later
    // it is 01:00 on the day after that.
    for (const auto& [time, isSecondDay] : {std::pair{35h, true}, {37h, false}}) {
        // Empties the store so that the launch at 0h counts as the very first one again.
        Store().DeleteAll();
        LaunchAfter(0h);
        LaunchAfter(time);
        EXPECT_EQ(PropCtrl::s_SecondDay.Value(), isSecondDay) << time.count();
    }
}

TEST_F(Daily, PlayedAdvertsAreCountedAcrossDays) {
    PropCtrl::AddPlayAdCounts();
    LaunchAfter(days{1});
    PropCtrl::AddPlayAdCounts();
    EXPECT_EQ(Store().GetInt("ad_play_counts"), 2);
}

TEST_F(Daily, ForcedDayLeavesTheTwentyTwoHoursRunning) {
    // 13 hours after noon is already the next calendar day, though the 22 hours are not over.
    Time().Shift(13h);
    PropCtrl::ForceRefreshDay();
    EXPECT_EQ(LoginDays(), 2);
    EXPECT_TRUE(PropCtrl::s_SecondDay.Value());
    EXPECT_TRUE(DataMgr::RewardPool(2).IsActivePool());

    // Only nine hours after the forced day, but 22 after the first launch, so day 3 begins. Had
    // the forced day restarted the count, this would still be day 2.
    LaunchAfter(22h);
    EXPECT_EQ(LoginDays(), 3);
}

TEST_F(Daily, PoolsKeepToTheirFirstDayAndBothLimits) {
    EXPECT_EQ(UsesLeft(2), 0);
    // The pool's own check passes although it is not active yet; the helper is the one that
    // refuses, so callers have to ask the helper.
    EXPECT_TRUE(DataMgr::RewardPool(2).IsCanUse());
    EXPECT_FALSE(FortelloHelper::IsRewardIDCanUse(2));
    PropCtrl::GetRewardID(1);

    LaunchAfter(1h);
    EXPECT_EQ(UsesLeft(1), 1);
    PropCtrl::GetRewardID(1);
    // Two uses were allowed today and both are gone; the restart between them did not give one
    // back.
    EXPECT_FALSE(FortelloHelper::IsRewardIDCanUse(1));

    LaunchAfter(days{1});
    // A pool that opens later goes to the end of the stored list, which is therefore not sorted by
    // id.
    EXPECT_EQ(Store().GetString("s_ActiveRewardPool"), "1;3;2;");
    EXPECT_EQ(UsesLeft(2), 1);
    EXPECT_EQ(UsesLeft(1), 1) << "the day allows two, but the lifetime only one more";
    PropCtrl::GetRewardID(1);

    LaunchAfter(days{2});
    EXPECT_EQ(UsesLeft(1), 0);
    EXPECT_EQ(Store().GetInt("life_reward_pool_count_1"), 3);
}

TEST_F(Daily, FiveErrorsBlockARewardForTheDayAndThreeSuchDaysForGood) {
    for (int day = 1; day <= 3; ++day) {
        for (int error = 0; error < 5; ++error) {
            EXPECT_FALSE(PropCtrl::IsRewardInErrorState(110));
            PropCtrl::AddErrorRewardID(110);
        }
        Restart(1h);
        EXPECT_TRUE(PropCtrl::IsRewardInErrorState(110));
        // One number holds two counts: blocked days in the ten thousands and today's errors below
        // them. After the first day it is 10005, and the next day clears the errors and leaves
        // 10000.
        EXPECT_EQ(Store().GetInt("error_reward_pool_count_110"), day * 10000 + 5);
        LaunchAfter(days{day});
        EXPECT_EQ(Store().GetInt("error_reward_pool_count_110"), day * 10000);
    }
    // A new day has lifted the block twice before, but with 30000 stored it stays.
    EXPECT_TRUE(PropCtrl::IsRewardInErrorState(110));
}

TEST_F(Daily, DamagedTextsReadAsNeverWritten) {
    // A word, a list with a bad entry, the lowest 64-bit integer and a number too large for 64
    // bits.
    for (const char* damaged : {"soon", "1;x;", "-9223372036854775808", "99999999999999999999"}) {
        const int before = LoginDays();
        for (const char* key : {"last_reward_Time", "last_loginTime", "s_ActiveRewardPool"}) {
            Store().SetString(key, damaged);
        }
        EXPECT_THAT(PropCtrl::GetList("s_ActiveRewardPool"), IsEmpty());
        Restart();
        // Without a readable time the launch counts as a new day, so each damaged text adds
        // exactly one.
        EXPECT_EQ(LoginDays(), before + 1) << damaged;
        // The list is built afresh from the table and so comes in the order of the ids, unlike the
        // 1, 3, 2 of a list that grew day by day.
        EXPECT_THAT(PropCtrl::s_ActiveRewardPool.Value(), ElementsAre(1, 2, 3));
    }
}

}  // namespace
}  // namespace volleyn
