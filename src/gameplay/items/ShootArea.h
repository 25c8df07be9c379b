#pragma once

#include "platform/scene/GameObject.h"

namespace volleyn {

class BoxObj;
class ParticleSystem;

/// The ring from which the sky drop throws its balls. Its object's x scale is its diameter.
class ShootArea : public Component {
public:
    Vec3 GetRandomPos() const;
    Vec3 GetShootSpeed() const;
    /// Throws the ball in from some point of the ring.
    void Throw(BoxObj& ball) const;

    Vec3 minSpeed{};
    Vec3 maxSpeed{};
    /// The inner radius as a share of the outer one.
    float radiusPercent = 0;
    /// Seconds between two balls.
    float shootDelayTime = 0.05f;
    /// Played where a ball comes in.
    Ref<ParticleSystem> shootEffect;
};

}  // namespace volleyn
