#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace volleyn {

/// Fits an element to the rectangle of its parent's parent, once, at the start.
class UIAdapt : public Component {
public:
    /// Shrinks the element where there is less room than the design size. Any other type grows it to cover that room.
    static constexpr int kShrinkToFit = 1;

    int adaptType = kShrinkToFit;

private:
    void Start() override;

    void ShrinkToFit(Vec2 room);
    void GrowToCover(Vec2 room);
};

}  // namespace volleyn
