#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace volleyn {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { TopCenter, BottomCenter };

struct AdEvent {
    enum class Kind { Loaded, FailedToLoad, Displayed, FailedToDisplay, Clicked, Hidden, RewardReceived };

    AdFormat format;
    Kind kind;
    std::string adUnitId;
    /// Of the two failures.
    int errorCode = 0;
    std::string rewardLabel;
    int rewardAmount = 0;
};

std::string_view NameOf(AdFormat format);
std::string_view NameOf(AdEvent::Kind kind);

/// Loads and shows the adverts of several networks. Any thread may call it, and it may raise its events on any.
class MediationService {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~MediationService() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    /// Opens the service's own screen for testing the networks.
    virtual void ShowDebugger() = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerVisible(const std::string& adUnitId, bool isVisible) = 0;

    // For the two formats that fill the screen.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    /// Once this returns, no thread is inside the previous listener.
    void SetListener(Listener newListener);

protected:
    void Raise(const AdEvent& event);

private:
    // Recursive, since a listener's request may be answered on the spot.
    std::recursive_mutex listenerMutex;
    Listener listener;
};

}  // namespace volleyn
