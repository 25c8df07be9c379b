#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace volleyn::GameSdk {

/// Repeats a record every eight hours, by the device's clock.
class RecordPoller : public Component {
public:
    /// In seconds.
    static constexpr int TimeInterval = 28800;
    /// As a time to record, this or any other negative number stands for the present.
    static constexpr int kNow = -1;

    void SendAndKeepPolling();
    void StartPolling() { StartRoutine(Polling()); }

protected:
    /// The time of the last send is stored under this key, in seconds since 1970.
    explicit RecordPoller(std::string_view timeKey) : timeKey(timeKey) {}

    void RecordTime(int seconds) const;
    bool IsDue() const;
    Routine Polling();

private:
    virtual void Send() = 0;
    void SendNow();

    std::string_view timeKey;
};

}  // namespace volleyn::GameSdk
