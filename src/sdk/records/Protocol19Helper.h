/*
 * Ties the inherited polling to one stored time and one kind of send; the public methods here just
 * give access to protected ones of RecordPoller.
 */
#pragma once

#include "sdk/core/Key.h"
#include "sdk/records/RecordPoller.h"

namespace volleyn::GameSdk {

/// Repeats the device record.
class Protocol19Helper : public RecordPoller {
public:
    static Protocol19Helper& Instance();

    Protocol19Helper() : RecordPoller(Key::PrefLastUploadProtocol19Time) {}

    void RecordProtocol19Time(int seconds) const { RecordTime(seconds); }
    bool IsTimeToProtocol19() const { return IsDue(); }
    Routine Protocol19Polling() { return Polling(); }

private:
    void Send() override;
};

}  // namespace volleyn::GameSdk
