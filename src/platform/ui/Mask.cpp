/*
 * Narrows the inherited clip to the part that the object's own screen rectangle shares with it.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/Canvas.h"

namespace volleyn {

void Mask::Influence(Inherited& inherited) const {
    const Rect own = Canvas::ScreenRect(Object());
    const Rect outer = inherited.clip.value_or(own);
    // Clamping both corners leaves a disjoint mask an empty rectangle, not an inverted one.
    inherited.clip = Rect{glm::clamp(own.min, outer.min, outer.max), glm::clamp(own.max, outer.min, outer.max)};
}

}  // namespace volleyn
