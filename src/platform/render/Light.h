#pragma once

#include <optional>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace volleyn {

/// What lights a scene. A scene without a Light has these values.
struct Lighting {
    /// The way that the sunlight travels.
    Vec3 direction{0.42f, -1, 0.16f};
    Color sun = Rgb(0xBAB4A6);
    /// The light from all around, as it falls on what faces up and on what faces down.
    Color sky = Rgb(0xC0C6D4);
    Color bounce = Rgb(0xB09C98);
    Color rim = Rgb(0xB4C8DC);
    /// The part of the plane y = 0, in x and z, that shadows fall on. The shader "Ground" shows them.
    std::optional<Rect> shadowArea;
};

/// Lights the scene while it runs. Of several, the last that was switched on counts.
class Light : public Component, public Lighting {
public:
    static const Lighting& Current();

private:
    void OnEnable() override;
};

}  // namespace volleyn
