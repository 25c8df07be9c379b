#pragma once

#include <string>

#include "sdk/core/Key.h"
#include "sdk/records/RecordPoller.h"

namespace volleyn::GameSdk {

/// Sends the A/B records, and repeats the one that says that the player is still in a test group.
class Protocol104Helper : public RecordPoller {
public:
    static Protocol104Helper& Instance();

    Protocol104Helper() : RecordPoller(Key::PrefLastUploadProtocol104Time) {}

    static void Protocol104ForRequest(std::string sid, std::string statusCode, std::string exception);

    static void SaveDataForRetention(std::string sid, std::string filterId, std::string abTestId);
    /// Whether all three ids are known.
    static bool NeedProtocol104ForRetention();
    static void Protocol104ForRetention();

    void RecordProtocol104Time(int seconds) const { RecordTime(seconds); }
    bool IsTimeToProtocol104() const { return IsDue(); }
    Routine Protocol104Polling() { return Polling(); }

private:
    void Send() override { Protocol104ForRetention(); }
};

}  // namespace volleyn::GameSdk
