/*
 * Tells the time and converts it to local time, calendar fields and frames. A virtual clock works
 * everything out from its frame count. Otherwise time since the start comes from the steady clock,
 * which a change of the device's date does not disturb, and the date from the system clock.
 */
#include "platform/base/Clock.h"

#include <algorithm>
#include <cmath>

namespace volleyn {

using namespace std::chrono;

DateTime ToLocal(DateTime utc) {
    const auto unixTime = static_cast<std::time_t>(floor<seconds>(utc).time_since_epoch().count());
    std::tm fields{};
    localtime_r(&unixTime, &fields);
    return utc + seconds{fields.tm_gmtoff};
}

// By hand rather than gmtime, whose range ends in 2038 on a 32-bit target.
std::tm ToCalendar(DateTime time) {
    // Rounds down, so that times before 1970 work too: one second before it falls on the previous
    // day at 23:59:59.
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    return {.tm_sec = static_cast<int>(clock.seconds().count()),
            .tm_min = static_cast<int>(clock.minutes().count()),
            .tm_hour = static_cast<int>(clock.hours().count()),
            .tm_mday = static_cast<int>(unsigned{date.day()}),
            .tm_mon = static_cast<int>(unsigned{date.month()}) - 1,
            .tm_year = int{date.year()} - 1900,
            .tm_wday = static_cast<int>(weekday{day}.c_encoding()),
            .tm_yday = static_cast<int>((day - sys_days{date.year() / 1 / 1}).count())};
}

int FramesIn(float seconds) {
    // Without the slack, 0.1f (a hair over a tenth) would take seven frames.
    constexpr double kSlack = 1e-3;
    // Half a second gives 30 frames. Zero and negative waits give 1, and the upper bound keeps the
    // result within an int.
    return static_cast<int>(std::clamp(std::ceil(double{seconds} * kFramesPerSecond - kSlack), 1.0, 1e9));
}

double Clock::RealSinceStart() const {
    return IsVirtual() ? SinceStart() : duration<double>(steady_clock::now() - realStart).count();
}

DateTime Clock::UtcNow() const {
    if (!IsVirtual()) return floor<Ticks>(system_clock::now()) + shift;
    // Worked out from the whole count, so rounding does not build up: frame 1 is at 166,666 ticks,
    // yet frame 60 at exactly 10,000,000.
    return *virtualStart + Ticks{seconds{frame}} / kFramesPerSecond + shift;
}

}  // namespace volleyn
