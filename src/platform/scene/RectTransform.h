#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Math.h"

namespace volleyn {

class GameObject;

/// The rectangle of an interface element, y up. The anchors mark a box in the parent's rectangle, as fractions of it;
/// the element is that box grown by the size delta, and its pivot, the object's origin, is the anchored position away
/// from the like point of the box. It follows its parent's rectangle at once, and the object's local position and the
/// anchored position are two views of one value.
class RectTransform : public Referable {
public:
    explicit RectTransform(GameObject& object);

    GameObject& Object() const { return object; }

    /// In the object's own space.
    Rect Bounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
    Vec2 Size() const { return size; }

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 AnchoredPosition() const;
    /// From the anchor box's lower left corner to the element's.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    /// From the anchor box's upper right corner to the element's.
    Vec2 OffsetMax() const { return AnchoredPosition() + sizeDelta * (1.0f - pivot); }

    // Each setter keeps the others of anchors, pivot, size delta and anchored position.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    RectTransform& SetPivot(Vec2 value);
    RectTransform& SetSizeDelta(Vec2 value);
    RectTransform& SetAnchoredPosition(Vec2 value);

    /// Sets the size delta that gives this size under the present anchors.
    RectTransform& SetSize(Vec2 value) { return SetSizeDelta(sizeDelta + (value - size)); }
    RectTransform& SetOffsets(Vec2 min, Vec2 max);
    RectTransform& SetOffsetMin(Vec2 value) { return SetOffsets(value, OffsetMax()); }
    RectTransform& SetOffsetMax(Vec2 value) { return SetOffsets(OffsetMin(), value); }
    /// Fills the parent, less a margin on every side.
    RectTransform& Stretch(Vec2 margin = {}) { return SetAnchors(Vec2(0), Vec2(1)).SetOffsets(margin, -margin); }

private:
    friend class GameObject;
    friend class World;

    /// Brings this rectangle and those below it in line with the parent's.
    RectTransform& Refresh();

    GameObject& object;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};

    Vec2 anchorPoint{};
    Vec2 size{};
    Rect laidOutBounds{};
};

}  // namespace volleyn
