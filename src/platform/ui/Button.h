#pragma once

#include "platform/base/Signal.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace volleyn {

/// Answers clicks on the graphics of its object and of those below it. It has no look of its own.
class Button : public Component, public PressHandler, public ClickHandler {
public:
    /// Its own switch, and that of every canvas group above it.
    bool IsInteractable() const;
    /// Held down while it is interactable.
    bool IsPressed() const { return held && IsInteractable(); }

    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onClick;
    bool interactable = true;

private:
    void OnPointerDown(const PointerEvent&) override { held = true; }
    void OnPointerUp(const PointerEvent&) override { held = false; }
    void OnDisable() override { held = false; }

    bool held = false;
};

}  // namespace volleyn
