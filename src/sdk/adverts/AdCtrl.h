#pragma once

#include <cstdint>

#include "platform/base/Static.h"
#include "platform/scene/Component.h"
#include "sdk/Action.h"

namespace volleyn {

/// The game's one way to an advert. It keeps interstitials a cooldown apart, and pays rewards without showing anything.
class AdCtrl : public Component {
public:
    /// The first one to start.
    static inline Static<Ref<AdCtrl>> instance;

    bool IsCanShowInsertAd() const;
    /// During the cooldown it answers false and runs neither action. Otherwise the cooldown begins anew, whether or
    /// not the host shows anything.
    bool TryShowInsertAd2(const Action& success, const Action& fail);
    bool TryShowInsertAd() { return TryShowInsertAd2({}, {}); }
    /// An interstitial, whatever the cooldown says.
    void ShowDynamicAd(const Action& finish = {}, const Action& fail = {}) const;
    void ShowInsertAd() { isTryShowInsertAd = true; }
    void CloseInsertAd() { isTryShowInsertAd = false; }

    bool IsLoadedContinueAd() const { return true; }
    void ShowContinueAds(const Action& finish) const { RunIfSet(finish); }

    /// Whole milliseconds since 1970.
    static std::int64_t GetTimestamp();
    static std::int64_t GetTimeSecond() { return GetTimestamp() / 1000; }

    /// Keeps interstitials from the host.
    bool bEditor = false;
    bool isTryShowInsertAd = false;

private:
    void Awake() override { OnGameBegin(); }
    void Start() override;
    static void OnGameBegin() { lastAdsShowTime = GetTimeSecond(); }

    static inline Static<std::int64_t> lastAdsShowTime{[] { return std::int64_t{-1}; }};
    static inline Static<bool> m_isInited;
};

}  // namespace volleyn
