#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Pointer.h"

namespace volleyn {

class RectTransform;

/// Shows a larger content through its own rectangle and moves it by drag, fling and wheel, never past its ends.
/// To be dragged by its empty parts too, the object needs a graphic.
class ScrollRect : public Mask, public PressHandler, public DragHandler, public WheelHandler {
public:
    /// The part of the content that is in view, measured from the content's left edge and down from its top edge.
    Rect Viewport() const;

    /// From 0 to 1 on each axis; (0, 1) shows the top left corner.
    Vec2 NormalizedPosition() const;
    /// Also ends a fling.
    void SetNormalizedPosition(Vec2 value);

    /// A rectangle below this object.
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    /// Late in each frame in which the viewport has changed, with the normalised position.
    Signal<Vec2> onValueChanged;

private:
    void OnPointerDown(const PointerEvent&) override { velocity = {}; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(const PointerEvent& event) override;
    void LateUpdate() override;
    void OnDisable() override;

    /// How far the viewport can travel.
    Vec2 Range() const;
    /// Along the axes that scroll, and as far as the content allows.
    void MoveViewportTo(Vec2 corner);

    bool dragging = false;
    /// Of the viewport, in units a second.
    Vec2 velocity{};
    Rect lastViewport;
};

}  // namespace volleyn
