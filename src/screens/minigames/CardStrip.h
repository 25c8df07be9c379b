#pragma once

#include <span>
#include <vector>

#include "platform/math/Curve.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace volleyn {

/// An endless row of pictures that rolls past a window: a card that leaves at one end comes back at the other.
class CardStrip {
public:
    /// The number of different pictures.
    static constexpr int kFaces = 6;

    /// Cards lie along `axis` and roll against it. One that has passed `wrapBelow` goes to the far end.
    CardStrip(Vec3 axis, float wrapBelow) : axis(axis), wrapBelow(wrapBelow) {}

    /// Makes the cards at the first call, and puts the strip at its start.
    void Reset(std::span<const Asset<Sprite>> faces);
    void MoveTo(float distance);
    /// Rolls from the start along the curve, and stops a frame short of the whole distance.
    Routine Roll(float distance, float seconds);

    /// The template of one card.
    Ref<Image> cardImage;
    Ref<GameObject> cardRoot;
    Curve rollCurves;
    /// From one card to the next.
    float spaceWidth = 0;
    /// Where the first card lies.
    float startX = 0;

private:
    Image& GetCloneImage() const;
    void ResetCardPosition(float distance);

    Vec3 axis;
    float wrapBelow;
    std::vector<Ref<Image>> cardImageList;
};

}  // namespace volleyn
