#pragma once

#include "framework/animation/TweenAnimation.h"

namespace volleyn {

class LayerMain;

/// Moves a layer's bottom edge to the height of the banner.
class BannerLayoutAnimation : public TweenAnimation {
public:
    BannerLayoutAnimation();

    /// For a banner that grows. The layer does not wait for one that shrinks.
    void Start(float start, float end, LayerMain& layer);
    /// Puts the edge there at once.
    static void Apply(LayerMain& layer, float height);

private:
    void DoAnimation(float t) override;

    float mStart = 0;
    float mEnd = 0;
    Ref<LayerMain> mLayer;
};

}  // namespace volleyn
