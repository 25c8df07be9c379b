#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/events/EventListener.h"
#include "platform/base/Clock.h"
#include "platform/base/Static.h"

namespace volleyn {

class GameObject;

/// UTC from the first of two time services to answer, or from the device when both fail. It never goes back, not
/// even from one run to the next. Seconds count from 1970.
class DateTimeManager {
public:
    static constexpr std::string_view EVENT_TIME_FETCHED = "time_fetched";
    static constexpr std::string_view KEY_LAST_UTC_TIME = "last_utc_time";
    static constexpr int SERVER_TIMEOUT = 5;
    static constexpr DateTime ZERO_TIME = kTickEpoch;

    /// Off: the device's clock is taken at once.
    static inline Static<bool> SERVER_ENABLE{[] { return true; }};
    static inline Static<bool> sDbg;

    /// The first call starts the fetch.
    static DateTimeManager& Instance();

    /// A DateTime has no zone of its own: it is in that of the ticks. A text that is no number counts as 0 ticks.
    /// Throws std::out_of_range for ticks outside the years 1 to 9999.
    static DateTime FromTickString(std::string_view text);
    /// A base of ZERO_TIME has always expired.
    static bool IsExpired(DateTime base, DateTime current, float days);

    bool IsTimeFetched() const { return mUnixTime > 0; }
    /// 0 until the time is fetched.
    std::int64_t GetUtcSeconds() const;
    /// ZERO_TIME until the time is fetched.
    DateTime GetUniversalTime() const;
    void AddOnTimeFetchedListener(Ref<GameObject> go, EventListener<DateTime> listener);

    /// The device's time, limited.
    std::int64_t GetLocalUtcTime();
    /// Raises the time to the highest that has been seen, and stores it when it is the new highest.
    std::int64_t LimitUtcTime(std::int64_t seconds);

private:
    using Parser = std::int64_t (*)(const std::string& answer);

    void Init();
    void Ask(const std::string& url, Parser parse);
    /// 0 stands for a failed answer.
    void OnTimeFetched(std::int64_t seconds);

    std::int64_t mUnixTime = 0;
    DateTime mUtcTime = ZERO_TIME;
    double mStartUpSeconds = 0;
    int mServerVisitCount = 0;
};

}  // namespace volleyn
