/*
 * Reads the platform clock and turns its instants into milliseconds or zero-padded calendar text.
 */
#include "core/time/TimeUtils.h"

#include <fmt/core.h>

namespace volleyn::TimeUtils {

std::int64_t GetTimestamp() {
    return std::chrono::round<std::chrono::milliseconds>(Time().UtcNow() - ZeroTime).count();
}

std::string GetBeijingTime() {
    // The shift moves the date too: 20:00 UTC prints as 04:00 of the next day.
    return Format(Time().UtcNow() + std::chrono::hours{8});
}

std::string Format(DateTime time) {
    const std::tm date = ToCalendar(time);
    // A tm counts its years from 1900 and its months from 0.
    return fmt::format("{:04}-{:02}-{:02} {}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
                       FormatTimeOfDay(time));
}

std::string FormatTimeOfDay(DateTime time) {
    const std::tm clock = ToCalendar(time);
    return fmt::format("{:02}:{:02}:{:02}", clock.tm_hour, clock.tm_min, clock.tm_sec);
}

}  // namespace volleyn::TimeUtils
