#pragma once

#include <cstdint>

#include "platform/base/Static.h"
#include "sdk/remoteconfig/FirebaseRemoteConfig.h"

namespace volleyn {

/// The game's remote values. They stand as given here until a fetch succeeds.
class GameFirebaseRemoteConfig : public FirebaseRemoteConfig {
public:
    /// Seconds between two interstitials, after the first one ever.
    static inline Static<std::int64_t> insertAdCD{[] { return std::int64_t{80}; }};
    /// Switches on the variants of the game that are built around adverts.
    static inline Static<bool> insertAdOpen;

    using FirebaseRemoteConfig::init;
    void init() { init(OnFetchDataSuccess); }

    /// Takes over the service's values.
    static void OnFetchDataSuccess();

private:
    void Start() override;
    RemoteConfigService::Values getDefaults() const override;
};

}  // namespace volleyn
