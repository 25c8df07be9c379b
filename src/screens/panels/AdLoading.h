#pragma once

#include "platform/scene/GameObject.h"

namespace volleyn {

/// Shows `loadingObj` until the rewarded advert is ready, and `finishObj` from then on.
Routine ICheckLoadAd(Ref<GameObject> loadingObj, Ref<GameObject> finishObj);

}  // namespace volleyn
