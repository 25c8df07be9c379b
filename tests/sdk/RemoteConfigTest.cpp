#include "sdk/SdkHooks.h"
#include "sdk/remoteconfig/GameFirebaseRemoteConfig.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using End = RemoteConfigService::TaskEnd;
using Status = RemoteConfigService::FetchStatus;

class RemoteConfig : public AppTest {
protected:
    GameFirebaseRemoteConfig& StartFetch() {
        SdkHooks::onRemoteValuesChanged = [this] { ++changes; };
        auto& config = GameObject::Create("config").Add<GameFirebaseRemoteConfig>();
        config.init();
        return config;
    }

    static void ExpectValues(std::int64_t cooldown, bool isOpen) {
        EXPECT_EQ(GameFirebaseRemoteConfig::insertAdCD.Value(), cooldown);
        EXPECT_EQ(GameFirebaseRemoteConfig::insertAdOpen.Value(), isOpen);
    }

    ScriptedRemoteConfig& service = host->remoteConfig;
    const RemoteConfigService::Values fetched = {{"InsertAdCD", std::int64_t{45}}, {"InsertAdOpen", false}};
    int changes = 0;
};

TEST_F(RemoteConfig, FetchedValuesReplaceTheDefaultsAndTheGameHearsWhenAdvertsAreOn) {
    StartFetch();
    ExpectValues(80, false);
    service.EndFetch(End::Completed, Status::Success);
    ExpectValues(10, true);
    EXPECT_EQ(changes, 1);

    StartFetch();
    service.EndFetch(End::Completed, Status::Success, fetched);
    ExpectValues(45, false);
    EXPECT_EQ(changes, 1);
}

TEST_F(RemoteConfig, NothingChangesWithoutASuccessfulFetch) {
    for (const Status status : {Status::Pending, Status::Throttled, Status::Error}) {
        StartFetch();
        service.EndFetch(End::Faulted, status, fetched);
    }
    DestroyImmediate(StartFetch().Object());
    service.EndFetch(End::Completed, Status::Success, fetched);

    service.availability = RemoteConfigService::Availability::Missing;
    EXPECT_FALSE(StartFetch().isFirebaseInitialized);
    EXPECT_FALSE(service.IsFetching());
    ExpectValues(80, false);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace volleyn
