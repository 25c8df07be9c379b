#pragma once

#include "platform/ui/Button.h"

namespace volleyn {

/// A button that tells where it was clicked. It raises onPointerClick in place of onClick, interactable or not.
class PointerClickButton : public Button {
public:
    using PointerClickedEvent = Signal<const PointerEvent&>;

    void OnPointerClick(const PointerEvent& event) override { onPointerClick.Invoke(event); }

    PointerClickedEvent onPointerClick;
};

}  // namespace volleyn
