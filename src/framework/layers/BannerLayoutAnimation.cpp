/*
 * Tweens a layer's bottom offset between two heights and reports the height reached, cut to a
 * whole number, to the layer's OnBannerChange.
 */
#include "framework/layers/BannerLayoutAnimation.h"

#include <algorithm>

#include "framework/animation/InterpolatorFactory.h"
#include "framework/layers/LayerMain.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

constexpr float kGrowthInDefaultDuration = 100;

}  // namespace

BannerLayoutAnimation::BannerLayoutAnimation() {
    interpolator = InterpolatorFactory::DEFAULT;
}

void BannerLayoutAnimation::Start(float start, float end, LayerMain& layer) {
    mStart = start;
    mEnd = end;
    mLayer = layer;
    // The time grows with the distance: 50 units take half of DURATION_DEFAULT and 200 take twice
    // it. A negative distance counts as 0.
    durationSeconds = std::max(end - start, 0.0f) / kGrowthInDefaultDuration * DURATION_DEFAULT;
    TweenAnimation::Start(layer.Object());
}

void BannerLayoutAnimation::Apply(LayerMain& layer, float height) {
    layer.Object().Rect().SetOffsetMin({0, height});
    layer.OnBannerChange(static_cast<int>(height));
}

void BannerLayoutAnimation::DoAnimation(float t) {
    Apply(*mLayer, Lerp(mStart, mEnd, t));
}

}  // namespace volleyn
