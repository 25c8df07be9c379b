/*
 * Recurses to the topmost parent first and applies each object's enabled elements on the way back,
 * so the nearest ones have the last word.
 */
#include "platform/ui/Element.h"

#include "platform/scene/GameObject.h"

namespace volleyn {

Inherited InheritedBy(const GameObject& object) {
    Inherited inherited = object.Parent() ? InheritedBy(*object.Parent()) : Inherited{};
    for (const auto& component : object.Components()) {
        const auto* element = dynamic_cast<const Element*>(component.get());
        if (element && element->IsEnabled()) element->Influence(inherited);
    }
    return inherited;
}

}  // namespace volleyn
