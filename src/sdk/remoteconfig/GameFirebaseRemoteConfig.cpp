/*
 * Supplies defaults for two remote values and, after a successful fetch, copies the service's
 * values into static fields that the game can read directly.
 */
#include "sdk/remoteconfig/GameFirebaseRemoteConfig.h"

#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "sdk/SdkHooks.h"

namespace volleyn {
namespace {

constexpr char kCooldownKey[] = "InsertAdCD";
constexpr char kOpenKey[] = "InsertAdOpen";
// Applies to the service's own lookup; before the first successful fetch, insertAdCD still holds
// the header's 80.
constexpr std::int64_t kDefaultRemoteCooldown = 10;

}  // namespace

void GameFirebaseRemoteConfig::Start() {
    Object().KeepAcrossLoads();
}

RemoteConfigService::Values GameFirebaseRemoteConfig::getDefaults() const {
    return {{kCooldownKey, kDefaultRemoteCooldown}, {kOpenKey, true}};
}

void GameFirebaseRemoteConfig::OnFetchDataSuccess() {
    const RemoteConfigService& service = TheHost().RemoteConfig();
    insertAdCD = service.GetAs<std::int64_t>(kCooldownKey);
    insertAdOpen = service.GetAs<bool>(kOpenKey);
    Console::Info("remote configuration: {}={}", kCooldownKey, insertAdCD.Value());
    Console::Info("remote configuration: {}={}", kOpenKey, insertAdOpen.Value());
    if (insertAdOpen) RunIfSet(SdkHooks::onRemoteValuesChanged);
}

}  // namespace volleyn
