#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Clock.h"

/// The device's own clock.
namespace volleyn::TimeUtils {

/// Milliseconds since 1970.
std::int64_t GetTimestamp();
/// The time in UTC+8, formatted.
std::string GetBeijingTime();

/// "yyyy-MM-dd HH:mm:ss"
std::string Format(DateTime time);
/// "HH:mm:ss"
std::string FormatTimeOfDay(DateTime time);

}  // namespace volleyn::TimeUtils
