/*
 * Connects the eight-hour poller to GameSdkManager, whose Protocol19 fills the device record and
 * schedules it for posting.
 */
#include "sdk/records/Protocol19Helper.h"

#include "platform/scene/Singleton.h"
#include "sdk/core/GameSdkManager.h"

namespace volleyn::GameSdk {

Protocol19Helper& Protocol19Helper::Instance() {
    return Singleton<Protocol19Helper>("Protocol19Helper");
}

void Protocol19Helper::Send() {
    GameSdkManager::Instance().Protocol19();
}

}  // namespace volleyn::GameSdk
