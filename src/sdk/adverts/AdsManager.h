#pragma once

#include <atomic>
#include <string>

#include "platform/host/Host.h"
#include "platform/host/MediationService.h"
#include "sdk/adverts/ActionSet.h"
#include "sdk/adverts/AdPresenter.h"

namespace volleyn::GameSdk {

/// Drives the mediation service: it keeps a banner (BAD), an interstitial (IAD) and a rewarded advert (RAD) loaded and
/// reports what becomes of them. Only a report starts the publishing SDK; asking whether an advert is ready does not.
class AdsManager : public AdPresenter {
public:
    static AdsManager& Instance();

    void Init(const std::string& sdkKey);
    /// Runs the action now, or when the service has started.
    void RunWhenReady(Action action);

    // Each of these waits for the service to start.
    void InitBAD(const std::string& id);
    void InitIAD(const std::string& id);
    void InitRAD(const std::string& id);

    bool IsBADValid() const { return BADLoadedCount > 0; }
    bool IsIADValid(const std::string& id) const { return mediation.IsReady(AdFormat::Interstitial, id); }
    bool IsRADValid(const std::string& id) const { return mediation.IsReady(AdFormat::Rewarded, id); }

    /// Ignored until a banner has loaded.
    void SetBADVisiable(bool isVisible);
    Routine SetBADVisiableDelay(float seconds, bool isVisible);
    bool IsBADVisiable() const { return BADVisiable; }

    // When no advert is ready, neither action runs.
    void ShowIAD(const std::string& id, const Action& finish, const Action& fail = {});
    /// `finish` is for an earned reward alone.
    void ShowRAD(const std::string& id, const Action& finish, const Action& fail = {});

    // Any thread may call these.
    void LoadIAD(const std::string& id) { Load(AdFormat::Interstitial, id); }
    void LoadRAD(const std::string& id) { Load(AdFormat::Rewarded, id); }
    void Protocol105(const std::string& event, const std::string& id);
    void RunOnMainThread(SharedAction action) { CallOnMainThreadActions.Add(std::move(action)); }
    void RunOnMainThread(Action action) { RunOnMainThread(Share(std::move(action))); }

private:
    void Update() override { CallOnMainThreadActions.RunAll(); }
    void OnDestroy() override { mediation.SetListener({}); }

    void Load(AdFormat format, const std::string& id);
    void Show(AdFormat format, const std::string& id);
    std::string PositionOf(const std::string& id) const;

    // These run where the event arrives. All that touches the game, the store or a singleton is handed over.
    void OnEvent(const AdEvent& event);
    void OnAdEnded(const AdEvent& event);

    Routine WatchReadiness();
    Routine LoadAgain(AdFormat format, std::string id);
    Routine SettleReward();

    MediationService& mediation = TheHost().Mediation();
    ActionSet CallOnMainThreadActions;
    ActionSet waitingForService;
    const SharedAction finishAd = Share([this] { OnAdsFinish(); });
    const SharedAction failAd = Share([this] { OnAdsFail(); });
    const SharedAction closeRewardedAd = Share([this] { StartRoutine(SettleReward()); });

    std::string BADID;
    std::string IADID;
    std::string RADID;
    bool BADVisiable = false;
    std::atomic<int> BADLoadedCount = 0;
    std::atomic<bool> NeedRewardWhenVideoClose = false;
};

}  // namespace volleyn::GameSdk
