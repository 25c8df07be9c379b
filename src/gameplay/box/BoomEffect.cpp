/*
 * Makes a blast from a template, sets its size and colour, and removes it after its lifetime.
 * Spawn does all of this on a copy, so the template itself stays unchanged.
 */
#include "gameplay/box/BoomEffect.h"

#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/level/MoveConfig.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/render/ParticleSystem.h"

namespace volleyn {
namespace {

constexpr float kLifetime = 2;

}  // namespace

void BoomEffect::Spawn(Vec3 position, int size, int colorType) const {
    BoomEffect& effect = Instantiate(*this, TheLevel().boxRoot.Get());
    // The position is local to boxRoot, the copy's parent.
    effect.Object().SetLocalPosition(position);
    effect.Object().SetLocalEuler(kEffectAngles);
    effect.UpdateEffect(size, colorType);
    Destroy(effect.Object(), kLifetime);
}

void BoomEffect::UpdateEffect(int size, int colorType) {
    // A size equal to kSizeClasses gets bombBeginScale, and each size below it takes off another
    // bombScaleK.
    const float scale = Tuning().bombBeginScale - Tuning().bombScaleK * static_cast<float>(kSizeClasses - size);
    for (const auto& particles : scaleList) particles->Object().SetLocalScale(scale);
    for (const auto& particles : colorList) particles->startColor = Looks().GetTypeColor(colorType);
}

}  // namespace volleyn
