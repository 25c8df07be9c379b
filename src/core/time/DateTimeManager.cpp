/*
 * Keeps a UTC clock that is set once and then runs on by the time elapsed since. Init asks two
 * servers, or takes the local time when servers are disabled. The first answer in range sets the
 * clock in OnTimeFetched, later ones are ignored, and the local time steps in when both have
 * failed. LimitUtcTime holds each result at or above the last time stored in GameData.
 */
#include "core/time/DateTimeManager.h"

#include <nlohmann/json.hpp>
#include <re2/re2.h>

#include "core/events/EventDispatcher.h"
#include "core/tasks/TextDownloader.h"
#include "core/time/TimeUtils.h"
#include "core/util/Deployment.h"
#include "core/util/GameData.h"
#include "core/util/JsonUtil.h"
#include "core/util/StringUtils.h"

namespace volleyn {
namespace {

namespace chrono = std::chrono;

constexpr DateTime UTC_START = TimeUtils::ZeroTime;
// An exclusive bound: the last time allowed is the one just before year 10000.
constexpr DateTime kEndOfTime = chrono::sys_days{chrono::year{10000} / 1 / 1};

Static<std::unique_ptr<DateTimeManager>> sInstance;

constexpr std::int64_t ToUnix(DateTime time) {
    return chrono::duration_cast<chrono::seconds>(time - UTC_START).count();
}

constexpr DateTime FromUnix(std::int64_t seconds) {
    return UTC_START + chrono::seconds{seconds};
}

/// 0 in place of a time that no date can show.
constexpr std::int64_t InRange(std::int64_t seconds) {
    // 0 itself is out of range, which lets it stand for "no time" in the parsers, OnTimeFetched
    // and LimitUtcTime.
    return seconds > 0 && seconds < ToUnix(kEndOfTime) ? seconds : 0;
}

std::string Field(const std::string& answer, std::string_view key) {
    return JsonUtil::AsText(JsonUtil::Member(JsonUtil::Parse(answer), key));
}

/// Reads "yyyy-MM-ddTHH:mmZ" and nothing else.
std::optional<DateTime> ParseMinute(const std::string& text) {
    static const RE2 kForm(R"((\d{4})-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d)Z)");
    int year, month, day, hour, minute;
    if (!RE2::FullMatch(text, kForm, &year, &month, &day, &hour, &minute)) return std::nullopt;
    const chrono::year_month_day date = chrono::year{year} / month / day;
    // The pattern checks digits alone for month and day: "2021-02-30T10:00Z" matches it and is
    // turned away here.
    if (!date.ok()) return std::nullopt;
    return chrono::sys_days{date} + chrono::hours{hour} + chrono::minutes{minute};
}

std::int64_t ParseFirstAnswer(const std::string& answer) {
    const std::int64_t seconds = StringUtils::Parse<std::int64_t>(Field(answer, "unixtime")).value_or(0);
    if (DateTimeManager::sDbg) Console::Info("DateTimeManager.FetchTimeFromWorldTimeApi: {} -> {}", answer, seconds);
    return seconds;
}

// The text has no seconds, so an answer given at 10:15:42 counts as 10:15:00.
std::int64_t ParseSecondAnswer(const std::string& answer) {
    const DateTime time = ParseMinute(Field(answer, "currentDateTime")).value_or(DateTimeManager::ZERO_TIME);
    if (DateTimeManager::sDbg) {
        Console::Info("DateTimeManager.FetchTimeFromWorldClockApi: {} -> {}", answer, TimeUtils::Format(time));
    }
    return ToUnix(time);
}

}  // namespace

DateTimeManager& DateTimeManager::Instance() {
    if (!sInstance) {
        // Stored before Init, because Init may trigger the event at once, and a listener that
        // calls Instance must find this object.
        sInstance = std::make_unique<DateTimeManager>();
        sInstance->Init();
    }
    return *sInstance.Value();
}

DateTime DateTimeManager::FromTickString(std::string_view text) {
    // Unreadable text counts as 0 ticks and gives the earliest date, while a number outside the
    // range throws.
    const std::int64_t ticks = StringUtils::Parse<std::int64_t>(text).value_or(0);
    if (ticks < 0 || ticks >= ToTicks(kEndOfTime)) throw std::out_of_range(fmt::format("{} ticks are no date", ticks));
    return FromTicks(ticks);
}

// A base at or before ZERO_TIME counts as expired. With days = 1.5, exactly 36 hours is not yet
// expired and anything longer is.
bool DateTimeManager::IsExpired(DateTime base, DateTime current, float days) {
    return base <= ZERO_TIME || current - base > chrono::duration<double, chrono::days::period>{days};
}

void DateTimeManager::Init() {
    if (SERVER_ENABLE) {
        Ask(Deployment::Setting("firstTimeServer") + "/api/timezone/Etc/GMT", ParseFirstAnswer);
        Ask(Deployment::Setting("secondTimeServer") + "/api/json/utc/now", ParseSecondAnswer);
    } else {
        OnTimeFetched(GetLocalUtcTime());
    }
    // The bus is cleared at shut-down, which is the moment to raise the stored floor.
    EventDispatcher<>::AddOnClear(nullptr, [this] { GetLocalUtcTime(); });
}

void DateTimeManager::Ask(const std::string& url, Parser parse) {
    // Counts the requests still open, so that OnTimeFetched can tell when the last of them has
    // failed.
    ++mServerVisitCount;
    const auto onAnswer = [this, parse](const std::optional<std::string>& answer) {
        OnTimeFetched(parse(answer.value_or("")));
    };
    TextDownloader::DownloadText(url, onAnswer, SERVER_TIMEOUT);
}

void DateTimeManager::OnTimeFetched(std::int64_t seconds) {
    if (IsTimeFetched()) return;
    if (InRange(seconds) != 0) {
        // The clock is not yet set here, so LimitUtcTime compares with the stored time alone. All
        // three fields are written before the event, since listeners may read the clock.
        mUnixTime = LimitUtcTime(seconds);
        mUtcTime = FromUnix(mUnixTime);
        mStartUpSeconds = Time().RealSinceStart();
        if (sDbg) Console::Info("DateTimeManager.OnTimeFetched: utc time={}", TimeUtils::Format(mUtcTime));
        EventDispatcher<DateTime>::Trigger(EVENT_TIME_FETCHED, mUtcTime);
    } else if (--mServerVisitCount == 0) {
        if (sDbg) Console::Info("DateTimeManager: all server failed, use local UTC time instead.");
        // If the local time is out of range as well, the nested call takes the count to -1 and
        // ends there.
        OnTimeFetched(GetLocalUtcTime());
    }
}

std::int64_t DateTimeManager::GetUtcSeconds() const {
    return IsTimeFetched() ? ToUnix(GetUniversalTime()) : 0;
}

// Adds the time since the fetch to the fetched time: set at second 5 after the start and asked at
// second 65, it answers mUtcTime plus 60 seconds.
DateTime DateTimeManager::GetUniversalTime() const {
    if (!IsTimeFetched()) return ZERO_TIME;
    const chrono::duration<double> elapsed{Time().RealSinceStart() - mStartUpSeconds};
    return mUtcTime + chrono::round<Ticks>(elapsed);
}

void DateTimeManager::AddOnTimeFetchedListener(Ref<GameObject> go, EventListener<DateTime> listener) {
    EventDispatcher<DateTime>::Add(EVENT_TIME_FETCHED, go, std::move(listener));
}

std::int64_t DateTimeManager::GetLocalUtcTime() {
    return LimitUtcTime(ToUnix(Time().UtcNow()));
}

// Returns the largest of the given time, the running clock and the stored time, and raises the
// stored one to match. With 1000 stored and no clock yet, 900 gives 1000 and writes nothing, while
// 1200 is stored and returned. Values out of range count as 0.
std::int64_t DateTimeManager::LimitUtcTime(std::int64_t seconds) {
    seconds = std::max(InRange(seconds), InRange(GetUtcSeconds()));
    const std::int64_t stored = InRange(GameData::Instance().GetLong(KEY_LAST_UTC_TIME));
    if (stored >= seconds) return stored;
    GameData::Instance().SetLong(KEY_LAST_UTC_TIME, seconds);
    return seconds;
}

}  // namespace volleyn
