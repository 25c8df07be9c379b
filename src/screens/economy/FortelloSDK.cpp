/*
 * Gives callers the shared FortelloSDK component through Singleton, under a fixed name.
 */
#include "screens/economy/FortelloSDK.h"

#include "platform/scene/Singleton.h"

namespace volleyn {

FortelloSDK& FortelloSDK::Instance() {
    return Singleton<FortelloSDK>("FortelloSDK");
}

}  // namespace volleyn
