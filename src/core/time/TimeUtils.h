#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Clock.h"

/// The device's own clock.
namespace volleyn::TimeUtils {

inline constexpr DateTime ZeroTime = std::chrono::sys_days{std::chrono::year{1970} / 1 / 1};

/// Milliseconds since ZeroTime.
std::int64_t GetTimestamp();
/// The time in UTC+8, formatted.
std::string GetBeijingTime();

/// "yyyy-MM-dd HH:mm:ss"
std::string Format(DateTime time);
/// "HH:mm:ss"
std::string FormatTimeOfDay(DateTime time);

}  // namespace volleyn::TimeUtils
