/*
 * Brings in remote values through a chain of callbacks: register the defaults, check the service,
 * fetch, activate, then run the caller's action. Where the service is unavailable or the fetch did
 * not succeed, the chain ends with a log line and the action does not run. The callbacks test
 * their Ref to the component first, so an answer that comes too late for it is dropped.
 */
#include "sdk/remoteconfig/FirebaseRemoteConfig.h"

#include <array>

#include <fmt/chrono.h>

#include "platform/host/Host.h"

namespace volleyn {
namespace {

using FetchStatus = RemoteConfigService::FetchStatus;
using TaskEnd = RemoteConfigService::TaskEnd;

// Both tables are indexed by an enum's number, so their order must follow Availability and
// TaskEnd.
constexpr std::array kAvailabilityNames = {"available", "disabled", "missing", "unavailable"};
constexpr std::array kTaskEndNames = {"completed", "was cancelled", "faulted"};

std::string UtcText(DateTime time) {
    return fmt::format("{:%F %T} UTC", ToCalendar(time));
}

}  // namespace

void FirebaseRemoteConfig::init(Action success) {
    RemoteConfigService& service = TheHost().RemoteConfig();
    service.SetDefaults(getDefaults());
    service.CheckDependencies([self = Ref(*this), success = std::move(success)](Availability status) {
        if (self) self->OnDependenciesChecked(status, success);
    });
}

void FirebaseRemoteConfig::OnDependenciesChecked(Availability status, Action success) {
    dependencyStatus = status;
    if (status != Availability::Available) {
        return Console::Warning("remote configuration: the service is {}",
                                kAvailabilityNames[static_cast<int>(status)]);
    }
    InitializeFirebase();
    FetchDataAsync(std::move(success));
}

void FirebaseRemoteConfig::InitializeFirebase() {
    isFirebaseInitialized = true;
    Console::Info("remote configuration: the service is ready");
}

void FirebaseRemoteConfig::FetchDataAsync(Action success) {
    // Stored before the fetch starts, so that it is in place however soon the answer comes.
    // Another call before then replaces it.
    onFetchDataSuccess = std::move(success);
    TheHost().RemoteConfig().Fetch([self = Ref(*this)](TaskEnd end) {
        if (self) self->FetchComplete(end);
    });
}

void FirebaseRemoteConfig::FetchComplete(TaskEnd end) {
    Console::Info("remote configuration: the fetch {}", kTaskEndNames[static_cast<int>(end)]);
    // The way the task ended is only logged; the status of the last fetch decides what follows.
    RemoteConfigService& service = TheHost().RemoteConfig();
    switch (const auto fetch = service.LastFetch(); fetch.status) {
        case FetchStatus::Pending: return Console::Info("remote configuration: the last fetch is still pending");
        case FetchStatus::Throttled:
            return Console::Warning("remote configuration: throttled until {}", UtcText(fetch.throttledUntil));
        case FetchStatus::Error: return Console::Warning("remote configuration: failed for an unknown reason");
        case FetchStatus::Success:
            // Must come before the action, which reads the values from the service.
            service.ActivateFetched();
            Console::Info("remote configuration: fetched at {}", UtcText(fetch.fetchTime));
            return onActivateFetchedFinish();
    }
}

}  // namespace volleyn
