/*
 * Hangs an undo callback on a GameObject, as a component that runs it on destruction.
 */
#include "core/events/EventRemover.h"

#include "platform/scene/GameObject.h"

namespace volleyn {

void EventRemover::Add(Ref<GameObject> go, std::string eventName, std::function<void()> func) {
    if (!go) return;
    auto& remover = go->Add<EventRemover>();
    remover.m_EventName = std::move(eventName);
    remover.func = std::move(func);
}

void EventRemover::Remove() {
    // Emptied before the call, so OnDestroy and the destructor together run it once.
    if (func) std::exchange(func, nullptr)();
}

}  // namespace volleyn
