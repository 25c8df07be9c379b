/*
 * Sends each log line, under one mutex, to the listener if there is one and otherwise to stderr,
 * where switching printing off silences everything but faults.
 */
#include "platform/base/Console.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace volleyn::Console {
namespace {

// Indexed by Level, so the order must match the enum.
constexpr std::array kLabels = {"info", "warning", "error", "fault"};

std::mutex mutex;
bool isEnabled = true;
Listener currentListener;

}  // namespace

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (currentListener) {
        // The mutex is held here and is not recursive, so a listener must not call back into
        // Console.
        currentListener(level, line);
    } else if (isEnabled || level == Level::Fault) {
        std::fputs(fmt::format("volleyn: {}: {}\n", kLabels[static_cast<int>(level)], line).c_str(), stderr);
    }
}

void SetEnabled(bool enabled) {
    const std::scoped_lock lock(mutex);
    isEnabled = enabled;
}

void SetListener(Listener listener) {
    const std::scoped_lock lock(mutex);
    currentListener = std::move(listener);
}

}  // namespace volleyn::Console
