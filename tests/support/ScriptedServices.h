#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/host/LocalServices.h"

namespace volleyn {

/// The calls that a stand-in has received, each as a line such as "Load rewarded unit". Any thread may add one.
class CallJournal {
public:
    /// Those since the last time.
    std::vector<std::string> TakeCalls();

protected:
    void Note(std::string call);

private:
    std::mutex callsMutex;
    std::vector<std::string> calls;
};

/// A fetch stays in flight until the test ends it.
class ScriptedRemoteConfig : public LocalRemoteConfig {
public:
    void CheckDependencies(std::function<void(Availability)> done) override { done(availability); }
    void Fetch(std::function<void(TaskEnd)> done) override { onFetchEnd = std::move(done); }
    void ActivateFetched() override { activated = fetched; }
    Value Get(const std::string& key) const override;

    bool IsFetching() const { return onFetchEnd != nullptr; }
    void EndFetch(TaskEnd end, FetchStatus status, Values values = {});

    Availability availability = Availability::Available;

private:
    std::function<void(TaskEnd)> onFetchEnd;
    Values fetched;
    Values activated;
};

/// Only takes notes: a test delivers conversion data with Host::Post.
class ScriptedAttribution : public AttributionService, public CallJournal {
public:
    void SetDeveloperKey(const std::string& key) override;
    void SetDebug(bool isOn) override;
    void SetAppId(const std::string& id) override;
    void Start(const std::string& developerKey, const std::string& receiver) override;
    void RequestConversionData(const std::string& receiver) override;
};

/// An advert is ready from its Loaded event until it is shown.
class ScriptedMediation : public MediationService, public CallJournal {
public:
    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    bool IsInitialized() const override { return isInitialized; }
    void ShowDebugger() override { Note("ShowDebugger"); }
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerVisible(const std::string& adUnitId, bool isVisible) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    /// Raises the event on the calling thread.
    void Fire(const AdEvent& event);

    std::atomic<bool> isInitialized = false;

private:
    mutable std::mutex readyMutex;
    std::set<std::pair<AdFormat, std::string>> ready;
};

}  // namespace volleyn
