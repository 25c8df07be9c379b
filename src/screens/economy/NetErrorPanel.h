#pragma once

#include "platform/base/Static.h"
#include "platform/scene/GameObject.h"
#include "screens/economy/Notice.h"

namespace volleyn {

/// Tells the player that the wallet needs a network.
class NetErrorPanel : public Notice {
public:
    static inline Static<Ref<NetErrorPanel>> sInstance;

    /// Does nothing in a scene that has no such pop-up.
    static void ShowPanel() {
        if (sInstance) sInstance->mainObj->SetActive(true);
    }

private:
    void Awake() override { sInstance = this; }
};

}  // namespace volleyn
