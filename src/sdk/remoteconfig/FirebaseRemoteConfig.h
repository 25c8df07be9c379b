#pragma once

#include "platform/host/RemoteConfigService.h"
#include "platform/scene/Component.h"
#include "sdk/Action.h"

namespace volleyn {

/// Refreshes a set of values from the remote-configuration service. A failure leaves a line in the log and no more.
class FirebaseRemoteConfig : public Component {
public:
    using Availability = RemoteConfigService::Availability;

    /// Registers the defaults and, if the service is available, fetches.
    void init(Action success);
    /// `success` runs once, when the fetched values have been activated.
    void FetchDataAsync(Action success);

    Availability dependencyStatus = Availability::UnavailableOther;
    bool isFirebaseInitialized = false;

private:
    virtual RemoteConfigService::Values getDefaults() const = 0;

    void OnDependenciesChecked(Availability status, Action success);
    void InitializeFirebase();
    void FetchComplete(RemoteConfigService::TaskEnd end);
    void onActivateFetchedFinish() { RunOnce(onFetchDataSuccess); }

    Action onFetchDataSuccess;
};

}  // namespace volleyn
