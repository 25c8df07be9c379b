/*
 * Passes a click on to `onClick` only while its own switch and the inherited one are both on.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Element.h"

namespace volleyn {

bool Button::IsInteractable() const {
    return interactable && InheritedBy(Object()).interactable;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace volleyn
