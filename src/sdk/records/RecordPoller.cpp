#include "sdk/records/RecordPoller.h"

#include "platform/storage/KeyValueStore.h"

namespace volleyn::GameSdk {
namespace {

constexpr float kPollPeriod = 60;

/// Cut to the 32 bits that the store holds. Differences stay right when it wraps around.
std::uint32_t NowInSeconds() {
    return static_cast<std::uint32_t>(Time().UtcNow().time_since_epoch() / std::chrono::seconds{1});
}

}  // namespace

void RecordPoller::SendAndKeepPolling() {
    SendNow();
    StartPolling();
}

void RecordPoller::SendNow() {
    Send();
    RecordTime(kNow);
}

void RecordPoller::RecordTime(int seconds) const {
    Store().SetInt(timeKey, seconds < 0 ? static_cast<int>(NowInSeconds()) : seconds);
}

bool RecordPoller::IsDue() const {
    return static_cast<int>(NowInSeconds() - Store().GetInt(timeKey)) > TimeInterval;
}

Routine RecordPoller::Polling() {
    for (;; co_await Seconds{kPollPeriod}) {
        if (IsDue()) SendNow();
    }
}

}  // namespace volleyn::GameSdk
