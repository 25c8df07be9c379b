#pragma once

#include <limits>

#include "platform/scene/GameObject.h"

namespace volleyn {

/// The merge spin as it is shown on its own: one turn, which follows the tuning's curves at a step a frame.
struct Flip {
    Ref<GameObject> model;
    Vec3 axis{};
    /// Whether the axis is in the world's space, or else in the model's own.
    bool inWorld = false;
    float maxAngle = std::numeric_limits<float>::infinity();
};

Routine PlayFlip(Flip flip);

}  // namespace volleyn
