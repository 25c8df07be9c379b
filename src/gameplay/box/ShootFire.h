#pragma once

#include "platform/scene/GameObject.h"

namespace volleyn {

class MeshRenderer;
class ParticleSystem;

/// The marker behind a box that is being aimed. Its x axis points along the aim, and stretches with the power.
class ShootFire : public Component {
public:
    /// The band of a power from 0 to 1: 0, 2 or 3.
    static int GetColorType(float power);

    void UpdateFire(Vec3 pos, float power, Quat direct);
    void UpdateColor(Color color);

    Ref<ParticleSystem> parColor;
    Ref<MeshRenderer> meshRenderColor;

private:
    Color curColor = kWhite;
};

}  // namespace volleyn
