/*
 * Answers remote config from the defaults alone.
 */
#include "platform/host/LocalServices.h"

namespace volleyn {

void LocalRemoteConfig::Fetch(std::function<void(TaskEnd)> done) {
    // Stored before the callback, which may read LastFetch at once.
    lastFetch = {.status = FetchStatus::Success, .fetchTime = Time().UtcNow()};
    done(TaskEnd::Completed);
}

RemoteConfigService::Value LocalRemoteConfig::Get(const std::string& key) const {
    const auto found = defaults.find(key);
    // An unknown key gives false, which GetAs<int> turns into 0.
    return found != defaults.end() ? found->second : Value{};
}

}  // namespace volleyn
