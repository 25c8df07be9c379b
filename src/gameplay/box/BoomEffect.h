#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

namespace volleyn {

class ParticleSystem;

/// An effect stands on the table with its z axis up.
inline constexpr Vec3 kEffectAngles{-90, 0, 0};

/// A blast in the size and the colour of a box.
class BoomEffect : public Component {
public:
    /// Sets off a short-lived copy of this template on the table.
    void Spawn(Vec3 position, int size, int colorType) const;
    void UpdateEffect(int size, int colorType);

    std::vector<Ref<ParticleSystem>> scaleList;
    std::vector<Ref<ParticleSystem>> colorList;
};

}  // namespace volleyn
