#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

namespace volleyn {

/// Logic always runs at this rate, whatever the display does.
inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameTime = 1.0f / kFramesPerSecond;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::sys_time<Ticks>;

/// Stored times count ticks from the start of the year 1.
inline constexpr DateTime kTickEpoch = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};

constexpr std::int64_t ToTicks(DateTime time) {
    return (time - kTickEpoch).count();
}
constexpr DateTime FromTicks(std::int64_t ticks) {
    return kTickEpoch + Ticks{ticks};
}

/// What the wall clock of this device's time zone shows at a UTC time.
DateTime ToLocal(DateTime utc);
/// A time broken down into calendar fields, with no change of zone.
std::tm ToCalendar(DateTime time);

/// The number of frames that a wait of this length takes: at least one.
int FramesIn(float seconds);

/// The only source of time. A virtual clock moves with the frames alone, so a run can be repeated exactly.
class Clock {
public:
    explicit Clock(std::optional<DateTime> virtualStart) : virtualStart(virtualStart) {}

    void Tick() { ++frame; }

    bool IsVirtual() const { return virtualStart.has_value(); }
    std::int64_t Frame() const { return frame; }
    /// Seconds of game time, which stands still between frames.
    double SinceStart() const { return static_cast<double>(frame) / kFramesPerSecond; }
    double RealSinceStart() const;
    DateTime UtcNow() const;
    DateTime LocalNow() const { return ToLocal(UtcNow()); }

    /// Moves the date and leaves the time since the start alone, as setting a device's clock does.
    void Shift(Ticks by) { shift += by; }

private:
    std::optional<DateTime> virtualStart;
    std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
    std::int64_t frame = 0;
    Ticks shift{};
};

/// The running Application's clock.
Clock& Time();

}  // namespace volleyn
