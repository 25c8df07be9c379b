#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace volleyn {

/// Takes a listener off the event bus when its object is destroyed.
class EventRemover : public Component {
public:
    /// Does nothing for an empty Ref.
    static void Add(Ref<GameObject> go, std::string eventName, std::function<void()> func);

    // An object that has never been active gets no OnDestroy.
    ~EventRemover() override { Remove(); }

    std::string m_EventName;

private:
    void OnDestroy() override { Remove(); }
    void Remove();

    std::function<void()> func;
};

}  // namespace volleyn
