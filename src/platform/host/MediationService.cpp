/*
 * Gives names to advert formats and events, and passes each raised event to the one listener,
 * under the lock that guards its replacement.
 */
#include "platform/host/MediationService.h"

#include <array>

namespace volleyn {

std::string_view NameOf(AdFormat format) {
    constexpr std::array kNames = {"banner", "interstitial", "rewarded"};
    return kNames[static_cast<int>(format)];
}

std::string_view NameOf(AdEvent::Kind kind) {
    // In the order of the enum: Hidden is 5 and gives "hidden".
    constexpr std::array kNames = {"loaded",  "failed to load", "displayed",      "failed to display",
                                   "clicked", "hidden",         "reward received"};
    return kNames[static_cast<int>(kind)];
}

void MediationService::SetListener(Listener newListener) {
    const std::scoped_lock lock(listenerMutex);
    listener = std::move(newListener);
}

void MediationService::Raise(const AdEvent& event) {
    // Held throughout the call, which makes SetListener on another thread wait until the listener
    // has returned.
    const std::scoped_lock lock(listenerMutex);
    if (listener) listener(event);
}

}  // namespace volleyn
