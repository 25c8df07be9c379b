#pragma once

#include "platform/scene/Component.h"
#include "sdk/Action.h"

namespace volleyn {

/// Shows one advert at a time, and holds what is to happen when it ends.
class AdPresenter : public Component {
public:
    void OnAdsFinish() { RunOnce(OnAdsFinishAction); }
    void OnAdsFail() { RunOnce(OnAdsFailAction); }

protected:
    /// The game goes on after an interstitial either way, so `finish` stands in for a missing `fail`.
    void ExpectInterstitial(const Action& finish, const Action& fail) { Expect(finish, fail ? fail : finish); }

    void Expect(const Action& finish, const Action& fail) {
        OnAdsFinishAction = finish;
        OnAdsFailAction = fail;
    }

    /// For a host that has declined to show the advert, and so will send no answer: it fails now, once.
    void Abandon() {
        OnAdsFinishAction = {};
        OnAdsFail();
    }

private:
    Action OnAdsFinishAction;
    Action OnAdsFailAction;
};

}  // namespace volleyn
