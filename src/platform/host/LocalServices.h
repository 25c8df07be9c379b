#pragma once

#include <atomic>

#include "platform/host/AttributionService.h"
#include "platform/host/MediationService.h"
#include "platform/host/RemoteConfigService.h"

// The services as a computer answers them, without a word to any server.
namespace volleyn {

/// Every fetch succeeds at once and brings nothing, which leaves the defaults.
class LocalRemoteConfig : public RemoteConfigService {
public:
    void SetDefaults(Values values) override { defaults = std::move(values); }
    void CheckDependencies(std::function<void(Availability)> done) override { done(Availability::Available); }
    void Fetch(std::function<void(TaskEnd)> done) override;
    FetchInfo LastFetch() const override { return lastFetch; }
    void ActivateFetched() override {}
    Value Get(const std::string& key) const override;

protected:
    FetchInfo lastFetch;

private:
    Values defaults;
};

/// Never delivers conversion data, so the player counts as having come unprompted.
class LocalAttribution : public AttributionService {
public:
    void SetDeveloperKey(const std::string&) override {}
    void SetDebug(bool) override {}
    void SetAppId(const std::string&) override {}
    void Start(const std::string&, const std::string&) override {}
    void RequestConversionData(const std::string&) override {}
};

/// Starts at once and never has an advert.
class LocalMediation : public MediationService {
public:
    void SetSdkKey(const std::string&) override {}
    void Initialize() override { isInitialized = true; }
    bool IsInitialized() const override { return isInitialized; }
    void ShowDebugger() override {}
    void CreateBanner(const std::string&, BannerPosition) override {}
    void SetBannerVisible(const std::string&, bool) override {}
    void Load(AdFormat, const std::string&) override {}
    bool IsReady(AdFormat, const std::string&) const override { return false; }
    void Show(AdFormat, const std::string&) override {}

private:
    std::atomic<bool> isInitialized = false;
};

}  // namespace volleyn
