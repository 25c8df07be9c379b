/*
 * Asks every 0.3 seconds whether the advert is ready, and ends once it is.
 */
#include "screens/panels/AdLoading.h"

#include "sdk/adverts/AdCtrl.h"

namespace volleyn {
namespace {

constexpr float kPollPeriod = 0.3f;

}  // namespace

Routine ICheckLoadAd(Ref<GameObject> loadingObj, Ref<GameObject> finishObj) {
    while (true) {
        // Asked before the first wait, so a ready advert shows at once.
        const bool loaded = AdCtrl::instance->IsLoadedContinueAd();
        loadingObj->SetActive(!loaded);
        finishObj->SetActive(loaded);
        if (loaded) co_return;
        co_await Seconds{kPollPeriod};
    }
}

}  // namespace volleyn
