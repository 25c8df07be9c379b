/*
 * Sends two kinds of protocol 104 record through GameSdkManager: one on the outcome of a request,
 * and one for retention, built from three stored ids. SaveDataForRetention stores the ids and
 * Protocol104ForRetention reads them back, in a later run if need be. Sending does not clear them,
 * so each further call sends the record again.
 */
#include "sdk/records/Protocol104Helper.h"

#include <algorithm>
#include <array>

#include "platform/scene/Singleton.h"
#include "platform/storage/KeyValueStore.h"
#include "sdk/core/GameSdkManager.h"

namespace volleyn::GameSdk {

Protocol104Helper& Protocol104Helper::Instance() {
    return Singleton<Protocol104Helper>("Protocol104Helper");
}

void Protocol104Helper::Protocol104ForRequest(std::string sid, std::string statusCode, std::string exception) {
    GameSdkManager::Instance().Protocol104(Protocol104Params()
                                               .SetOpCode(Protocol104Params::OpCodeRequest)
                                               .SetEntrance(std::move(sid))
                                               .SetRelevanceObject(std::move(statusCode))
                                               .SetMark(std::move(exception)));
}

// Replaces the earlier set. An empty id among the three holds the retention record back until a
// full set is saved.
void Protocol104Helper::SaveDataForRetention(std::string sid, std::string filterId, std::string abTestId) {
    Store().SetString(Key::Protocol104Sid, std::move(sid));
    Store().SetString(Key::Protocol104FilterId, std::move(filterId));
    Store().SetString(Key::Protocol104AbtestId, std::move(abTestId));
}

bool Protocol104Helper::NeedProtocol104ForRetention() {
    // The names decay to pointers here, so texts of different lengths fit into one array.
    constexpr std::array kKeys = {Key::Protocol104Sid, Key::Protocol104FilterId, Key::Protocol104AbtestId};
    return std::ranges::none_of(kKeys, [](const char* key) { return Store().GetString(key).empty(); });
}

void Protocol104Helper::Protocol104ForRetention() {
    if (!NeedProtocol104ForRetention()) return;
    // The sid travels as the entrance, as in the request record, while the filter id takes the
    // position and the test id the tab.
    GameSdkManager::Instance().Protocol104(Protocol104Params()
                                               .SetOpCode(Protocol104Params::OpCodeRetention)
                                               .SetEntrance(Store().GetString(Key::Protocol104Sid))
                                               .SetPosition(Store().GetString(Key::Protocol104FilterId))
                                               .SetTab(Store().GetString(Key::Protocol104AbtestId)));
}

}  // namespace volleyn::GameSdk
