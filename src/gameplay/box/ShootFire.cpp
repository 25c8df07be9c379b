/*
 * Places, turns, stretches and tints the aim marker for a given power. The power is mapped to a
 * length, which sets both the scale and the colour band.
 */
#include "gameplay/box/ShootFire.h"

#include "gameplay/box/NormalResCtrl.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace volleyn {
namespace {

constexpr float kShortest = 0.4f;
constexpr float kMediumFrom = 0.6f;
constexpr float kLongFrom = 0.8f;
constexpr float kMeshAlpha = 0.5f;

float LengthAt(float power) {
    // Power 0 gives 0.4, 0.5 gives 0.7 and 1 the full length.
    return mix(kShortest, 1.0f, power);
}

}  // namespace

int ShootFire::GetColorType(float power) {
    const float length = LengthAt(power);
    // In terms of power, the bands change at one third and two thirds. The result indexes
    // powerColorList, which needs at least four entries although 1 is not used here.
    return length < kMediumFrom ? 0 : length < kLongFrom ? 2 : 3;
}

void ShootFire::UpdateFire(Vec3 pos, float power, Quat direct) {
    Object().SetPosition(pos);
    UpdateColor(Looks().powerColorList.at(GetColorType(power)));
    Object().SetLocalScale({LengthAt(power), 1, 1});
    Object().SetLocalEuler({0, -90 - ToEuler(direct).z, 0});
}

void ShootFire::UpdateColor(Color color) {
    // Materials are written only when the colour differs from the last one.
    if (std::exchange(curColor, color) == color) return;
    parColor->OwnMaterial().SetColor("_TintColor", color);
    meshRenderColor->OwnMaterial().SetColor("_TintColor", WithAlpha(color, kMeshAlpha));
}

}  // namespace volleyn
