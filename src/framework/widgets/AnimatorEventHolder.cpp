/*
 * Subscribes to three animator messages and sends each on under a configurable name.
 */
#include "framework/widgets/AnimatorEventHolder.h"

#include "platform/scene/GameObject.h"

namespace volleyn {

AnimatorEventHolder::AnimatorEventHolder() {
    OnMessage("OnAnimatorStart", [this](const Payload&) { OnAnimatorStart(); });
    OnMessage("OnAnimatorEnd", [this](const Payload&) { OnAnimatorEnd(); });
    OnMessage("OnAnimatorEvent", [this](const Payload&) { OnAnimatorEvent(); });
}

void AnimatorEventHolder::Forward(const std::string& message) const {
    // An empty name ends here quietly, while an absent callback object or a message that nobody
    // answers leads to the warning.
    if (message.empty() || (m_Callback && m_Callback->SendMessage(message, Ref(Object())))) return;
    Console::Warning("{}: nothing answers the message {}", Object().Path(), message);
}

}  // namespace volleyn
