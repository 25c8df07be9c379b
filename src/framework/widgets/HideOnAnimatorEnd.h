#pragma once

#include "platform/scene/GameObject.h"

namespace volleyn {

/// Answers an animator's event "HideSelf".
class HideOnAnimatorEnd : public Component {
public:
    HideOnAnimatorEnd() {
        OnMessage("HideSelf", [this](const Payload&) { HideSelf(); });
    }

    void HideSelf() { Object().SetActive(false); }
};

}  // namespace volleyn
