/*
 * Lays out a rectangle from its parent's and keeps the object's local position in step. Setters of
 * anchors, pivot and size delta store the value and call Refresh, which moves the anchor point,
 * works out the size and goes on to child rectangles. The anchored position is not stored: it is
 * the local position less the anchor point.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/GameObject.h"

namespace volleyn {

RectTransform::RectTransform(GameObject& object) : object(object) {}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(object.LocalPosition()) - anchorPoint;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    return Refresh();
}

RectTransform& RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    return Refresh();
}

RectTransform& RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    return Refresh();
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 value) {
    object.SetLocalPosition({anchorPoint + value, object.LocalPosition().z});
    return *this;
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    return SetSizeDelta(max - min).SetAnchoredPosition(mix(min, max, pivot));
}

RectTransform& RectTransform::Refresh() {
    GameObject* parent = object.Parent();
    const Rect outer = parent && parent->HasRect() ? parent->Rect().Bounds() : Rect{};

    const Vec2 newAnchorPoint = mix(outer.min, outer.max, mix(anchorMin, anchorMax, pivot));
    if (newAnchorPoint != anchorPoint) {
        const Vec2 anchoredPosition = AnchoredPosition();
        anchorPoint = newAnchorPoint;
        SetAnchoredPosition(anchoredPosition);
    }
    // Under a parent 200 wide, anchors at 0.25 and 0.75 with a size delta of 20 give a width of
    // 200 * 0.5 + 20 = 120.
    size = outer.Size() * (anchorMax - anchorMin) + sizeDelta;

    // Children are laid out from these bounds alone, so the walk stops here if they are unchanged.
    if (std::exchange(laidOutBounds, Bounds()) == Bounds()) return *this;
    for (GameObject* child : object.Children()) {
        if (child->HasRect()) child->Rect().Refresh();
    }
    return *this;
}

}  // namespace volleyn
