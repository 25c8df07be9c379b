/*
 * Turns requests and the mediation service's events into loads, shows, statistics records and the
 * caller's finish or fail action. Requests made before the service is ready wait in one ActionSet,
 * which WatchReadiness empties. Events may arrive on another thread, so what they cause in the
 * game goes through a second ActionSet that Update runs on the main thread. An interstitial or
 * rewarded advert that ends is loaded again at once, while one that failed to load is tried again
 * after a delay.
 */
#include "sdk/adverts/AdsManager.h"

#include "platform/scene/Singleton.h"
#include "sdk/SdkHooks.h"
#include "sdk/core/GameSdkManager.h"

namespace volleyn::GameSdk {
namespace {

using Kind = AdEvent::Kind;

constexpr std::string_view TAG = "AdsManager ";

constexpr float kReloadDelay = 6;
constexpr float kBannerSwitchDelay = 0.2f;
/// The reward may be announced just after the advert has closed.
constexpr float kRewardGrace = 0.25f;

// The service and its events, as the statistics server knows them.
constexpr int kMediationAdSource = 5;
constexpr char kRequested[] = "f_ad_r";
constexpr char kFilled[] = "f_ad_f";
constexpr char kDisplayed[] = "f_ad_d";
constexpr char kClicked[] = "f_ad_c";
constexpr char kClosed[] = "f_ad_q";

std::string Details(const AdEvent& event) {
    switch (event.kind) {
        case Kind::FailedToLoad:
        case Kind::FailedToDisplay: return fmt::format(", error code {}", event.errorCode);
        case Kind::RewardReceived: return fmt::format(": {} {}", event.rewardAmount, event.rewardLabel);
        default: return {};
    }
}

}  // namespace

AdsManager& AdsManager::Instance() {
    return Singleton<AdsManager>("AdsManager");
}

void AdsManager::Init(const std::string& sdkKey) {
    Console::Info("{}Init", TAG);
    mediation.SetSdkKey(sdkKey);
    mediation.Initialize();
    mediation.SetListener([this](const AdEvent& event) { OnEvent(event); });
    StartRoutine(WatchReadiness());
}

Routine AdsManager::WatchReadiness() {
    co_await Until([this] { return mediation.IsInitialized(); });
    waitingForService.RunAll();
}

// A ready service runs the action inside this call; otherwise it waits for WatchReadiness. Callers
// must not count on either order.
void AdsManager::RunWhenReady(Action action) {
    if (mediation.IsInitialized()) return action();
    waitingForService.Add(Share(std::move(action)));
}

void AdsManager::InitBAD(const std::string& id) {
    RunWhenReady([this, id] {
        Console::Info("{}InitBAD {}", TAG, id);
        BADID = id;
        mediation.CreateBanner(id, BannerPosition::BottomCenter);
    });
}

void AdsManager::InitIAD(const std::string& id) {
    RunWhenReady([this, id] {
        Console::Info("{}InitIAD {}", TAG, id);
        IADID = id;
        LoadIAD(id);
    });
}

void AdsManager::InitRAD(const std::string& id) {
    RunWhenReady([this, id] {
        Console::Info("{}InitRAD {}", TAG, id);
        RADID = id;
        LoadRAD(id);
    });
}

void AdsManager::SetBADVisiable(bool isVisible) {
    if (!IsBADValid()) return;
    BADVisiable = isVisible;
    mediation.SetBannerVisible(BADID, isVisible);
}

Routine AdsManager::SetBADVisiableDelay(float /*seconds*/, bool isVisible) {
    co_await Seconds{kBannerSwitchDelay};
    SetBADVisiable(isVisible);
}

void AdsManager::ShowIAD(const std::string& id, const Action& finish, const Action& fail) {
    if (!IsIADValid(id)) return;
    Console::Info("{}ShowIAD {}", TAG, id);
    ExpectInterstitial(finish, fail);
    Show(AdFormat::Interstitial, id);
}

void AdsManager::ShowRAD(const std::string& id, const Action& finish, const Action& fail) {
    // Clears what an earlier advert earned; otherwise closing this one early would still count as
    // a reward.
    NeedRewardWhenVideoClose = false;
    Expect(finish, fail);
    if (IsRADValid(id)) Show(AdFormat::Rewarded, id);
}

void AdsManager::Show(AdFormat format, const std::string& id) {
    // The record is made when the show is requested, so the Displayed event adds none of its own.
    Protocol105(kDisplayed, id);
    mediation.Show(format, id);
    RunIfSet(SdkHooks::onAdPlayed);
}

void AdsManager::Load(AdFormat format, const std::string& id) {
    Protocol105(kRequested, id);
    mediation.Load(format, id);
}

Routine AdsManager::LoadAgain(AdFormat format, std::string id) {
    co_await Seconds{kReloadDelay};
    Load(format, id);
}

void AdsManager::OnEvent(const AdEvent& event) {
    Console::Info("{}{} {} {}{}", TAG, NameOf(event.format), event.adUnitId, NameOf(event.kind), Details(event));
    const bool isBanner = event.format == AdFormat::Banner;
    switch (event.kind) {
        case Kind::Loaded:
            if (isBanner) ++BADLoadedCount;
            Protocol105(kFilled, event.adUnitId);
            break;
        case Kind::FailedToLoad:
            // Starting a routine touches the game, so it is handed over. The event is captured by
            // value because the reference need not outlive this call.
            if (!isBanner) RunOnMainThread([this, event] { StartRoutine(LoadAgain(event.format, event.adUnitId)); });
            break;
        case Kind::Clicked: Protocol105(kClicked, event.adUnitId); break;
        case Kind::RewardReceived: NeedRewardWhenVideoClose = true; break;
        case Kind::FailedToDisplay:
        case Kind::Hidden:
            if (!isBanner) OnAdEnded(event);
            break;
        case Kind::Displayed: break;
    }
}

// The next load is requested before the caller's action is even queued. Only an advert that was
// really shown gets a closing record; one that failed to display gets just the new request.
void AdsManager::OnAdEnded(const AdEvent& event) {
    const bool wasShown = event.kind == Kind::Hidden;
    Load(event.format, event.adUnitId);
    if (wasShown) Protocol105(kClosed, event.adUnitId);
    // A rewarded advert that failed to display takes this path too: with no reward received,
    // SettleReward ends in failAd. The shared actions keep one identity, so a second ending event
    // before the next Update adds nothing.
    if (event.format == AdFormat::Rewarded) return RunOnMainThread(closeRewardedAd);
    RunOnMainThread(wasShown ? finishAd : failAd);
}

// Closing alone does not tell whether the reward was earned. If Hidden comes at 0 s and
// RewardReceived at 0.1 s, the flag is set by 0.25 s and finishAd runs; with no reward by then,
// failAd does.
Routine AdsManager::SettleReward() {
    co_await Seconds{kRewardGrace};
    RunOnMainThread(NeedRewardWhenVideoClose ? finishAd : failAd);
}

// The order decides when one id serves two formats: an id used for both rewarded and interstitial
// adverts is reported as "reward". An id that matches none of the three gets "10_1".
std::string AdsManager::PositionOf(const std::string& id) const {
    if (id == RADID) return "reward";
    if (id == IADID) return "inter";
    return id == BADID ? "banner" : "10_1";
}

// Handed over even on the main thread, which keeps the records in the order of their events.
void AdsManager::Protocol105(const std::string& event, const std::string& id) {
    // The strings are captured by value, as the action runs in a later Update. Each record is a
    // new shared action, so two equal ones are both sent.
    RunOnMainThread([this, event, id] {
        GameSdkManager::Instance().Protocol105(Protocol105Params()
                                                   .SetAdIdFor105Protocol("10")
                                                   .SetAdId2For105Protocol("1")
                                                   .SetPosition(PositionOf(id))
                                                   .SetStatisticsEvent(event)
                                                   .SetEventResult("1")
                                                   .SetAdSource(kMediationAdSource)
                                                   .SetThirdPartyId(id));
    });
}

}  // namespace volleyn::GameSdk
