/*
 * Decides when a new reward day starts and keeps the login state that depends on it. A check loads
 * the stored state, asks IsNewDay, then either counts a login day and refreshes the rules or
 * restores the current day's state, and saves the login time last. A reward day lasts 22 hours
 * from the moment it was started, whatever the calendar says. Times are stored as tick counts in
 * text.
 */
#include "screens/economy/PropCtrl.h"

#include <algorithm>
#include <limits>

#include "core/util/StringUtils.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/host/Host.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/app/GameMain.h"

namespace volleyn {
namespace {

constexpr int s_Version = 1;
constexpr std::chrono::hours kDayLength{22};
constexpr DateTime kEndOfCalendar = std::chrono::sys_days{std::chrono::year{10000} / 1 / 1};

constexpr std::string_view kVersionKey = "game_version";
constexpr std::string_view kLoginDaysKey = "login_days";
constexpr std::string_view kLoginTimeKey = "last_loginTime";
constexpr std::string_view kDayStartKey = "last_reward_Time";
constexpr std::string_view kFirstDayKey = "first_dayofyear";
constexpr std::string_view kRatingCountKey = "rating_show_count";
constexpr std::string_view kAdCountKey = "ad_play_counts";

/// What is not a time reads as the start of the year 1, as a key that was never written does.
DateTime LoadTime(std::string_view key) {
    const std::int64_t ticks = StringUtils::Parse<std::int64_t>(Store().GetString(key)).value_or(0);
    // A negative count, or one past the year 9999, would fall outside the calendar, so it is
    // treated like a missing time.
    return ticks >= 0 && ticks < ToTicks(kEndOfCalendar) ? FromTicks(ticks) : kTickEpoch;
}

void SaveTime(std::string_view key, DateTime time) {
    Store().SetString(key, std::to_string(ToTicks(time)));
}

/// From 1 to 366.
int DayOfYear(DateTime time) {
    return ToCalendar(time).tm_yday + 1;
}

}  // namespace

void PropCtrl::InitData() {
    if (Store().GetInt(kVersionKey) == 0) Store().SetInt(kVersionKey, s_Version);
    s_KeyItemAmount = Store().GetInt("key_item_amount");
    s_KeyMaxLevel = Store().GetInt("key_max_level");
    s_TaskStarAmount = Store().GetInt("task_star_amount");
    InitLogin();
}

void PropCtrl::InitLogin() {
    InitRewardData();
    CheckRefreshDay();
}

void PropCtrl::CheckRefreshDay() {
    LoadLogin();
    const DateTime now = TheHost().TrustedNow();
    // The call does more than ask: on true it has already moved the day's start to now and stored
    // it. On a first run the stored start reads as the year 1, so the first check opens day 1.
    if (IsNewDay()) {
        CountLoginDay();
        if (s_LoginDays == 1) Store().SetInt(kFirstDayKey, DayOfYear(now));
        // Across a new year the difference is negative, and passes for the next day.
        s_SecondDay = s_LoginDays == 2 && DayOfYear(now) - 1 <= Store().GetInt(kFirstDayKey);
        if (GameMain::s_Instance) GameMain::s_Instance->LogSecondDay();
        Rules().RefreshDay();
    } else {
        // Within the same day the count carries on from the store, where a new day sets it to 0.
        s_RatingShowCount = Store().GetInt(kRatingCountKey);
        ActiveRewardPool();
    }
    SaveLogin(now);
}

// Counts a login day without asking the clock. The start of the 22-hour day stays where it was, so
// a later CheckRefreshDay can count a further day once those hours have passed.
void PropCtrl::ForceRefreshDay() {
    LoadLogin();
    const DateTime now = TheHost().TrustedNow();
    CountLoginDay();
    // s_LoginTime still holds the previous login here, as SaveLogin writes the new time to the
    // store and not to this field.
    s_SecondDay = s_LoginDays == 2 && DayOfYear(now) == DayOfYear(s_LoginTime) + 1;
    Rules().RefreshDay();
    SaveLogin(now);
}

bool PropCtrl::IsNewDay() {
    const DateTime now = TheHost().TrustedNow();
    // A day started at 10:00 ends at 08:00 the next morning. A clock that has gone back gives a
    // negative difference, which also counts as the same day.
    if (now - s_LastRewardTime.Value() < kDayLength) return false;
    // The next day is measured from this moment and not from the old day's end, so days missed in
    // between are not made up.
    s_LastRewardTime = now;
    SaveTime(kDayStartKey, now);
    return true;
}

int PropCtrl::GetRewardLeftTime() {
    const Ticks left = s_LastRewardTime.Value() + kDayLength - TheHost().TrustedNow();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    // A day that is over gives 0, and the upper bound covers a stored start so far ahead that the
    // seconds would not fit an int.
    return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

bool PropCtrl::IsAnotherDay(DateTime lastTime, DateTime curTime) {
    // Whole dates are compared, not hours: 23:59 to 00:01 is another day, while 00:01 to 23:59 of
    // one date is not.
    return std::chrono::floor<std::chrono::days>(curTime) > std::chrono::floor<std::chrono::days>(lastTime);
}

void PropCtrl::OnShowRatingPanel() {
    Store().SetInt(kRatingCountKey, ++s_RatingShowCount.Value());
    Store().Save();
}

void PropCtrl::AddPlayAdCounts() {
    const int played = Store().GetInt(kAdCountKey) + 1;
    Store().SetInt(kAdCountKey, played);
    Store().Save();
    // Testing for equality makes each report go out as the count passes that number: the 45th ad
    // on whichever login day, the 15th on the first alone.
    if (played == 45) GameMain::Upload103("kelvorn_ad_45");
    if (played == 15 && s_LoginDays == 1) GameMain::Upload103("kelvorn_ad_15");
}

void PropCtrl::LoadLogin() {
    // Both flags are cleared at every load, so they describe the latest check and not an earlier
    // one.
    s_IsCheckRefresh = false;
    s_SecondDay = false;
    s_LoginTime = LoadTime(kLoginTimeKey);
    s_LoginDays = Store().GetInt(kLoginDaysKey);
    s_LastRewardTime = LoadTime(kDayStartKey);
    s_ActiveRewardPool = GetList(kActivePoolsKey);
}

// Needs LoadLogin first, since it adds 1 to the loaded number of days.
void PropCtrl::CountLoginDay() {
    Store().SetInt(kLoginDaysKey, ++s_LoginDays.Value());
    s_RatingShowCount = 0;
    Store().SetInt(kRatingCountKey, 0);
    Store().SetInt("today_win_count", 0);
    ActiveRewardPool();
    ClearTodayRewardPool();
    s_IsCheckRefresh = true;
}

void PropCtrl::SaveLogin(DateTime now) {
    SaveTime(kLoginTimeKey, now);
    // One save at the end also covers the keys that CountLoginDay set without saving.
    Store().Save();
}

}  // namespace volleyn
