#pragma once

#include <optional>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace volleyn {

/// What an object of the interface takes over from those above it.
struct Inherited {
    int sortingOrder = 0;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// In screen points.
    std::optional<Rect> clip;
};

/// A component that takes part in the walk over a canvas.
class Element : public Component {
public:
    /// Changes what holds for this object and all below it.
    virtual void Influence(Inherited&) const {}
};

/// What holds for this object, its own elements included.
Inherited InheritedBy(const GameObject& object);

}  // namespace volleyn
