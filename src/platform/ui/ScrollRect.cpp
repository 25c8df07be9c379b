/*
 * Scrolls by moving the content under a fixed rectangle. The viewport is not stored but worked out
 * from the content's place each time, and drag, wheel, fling and direct setting all go through
 * MoveViewportTo, which keeps it within the content. Once a frame LateUpdate measures the speed of
 * a drag or carries on a fling, then reports a changed viewport.
 */
#include "platform/ui/ScrollRect.h"

#include <glm/geometric.hpp>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace volleyn {
namespace {

// Design units for one notch.
constexpr float kWheelStep = 120;
/// The share of a fling's speed that is left after a frame, and the speed at which it stops.
constexpr float kFlingDecay = 0.967f;
constexpr float kRestSpeed = 10;
/// The weight of the latest frame in the speed of a drag.
constexpr float kSpeedResponse = 0.4f;

/// Between y up and y down.
constexpr Vec2 Flipped(Vec2 v) {
    return {v.x, -v.y};
}

Vec2 TopLeft(const Rect& rect) {
    return {rect.min.x, rect.max.y};
}

}  // namespace

Rect ScrollRect::Viewport() const {
    const Rect view = Object().Rect().Bounds();
    // The local positions between the content and this object bring both corners into one space.
    // Content moved up by 50 from matching corners puts the viewport's corner at y = 50. Rotation
    // and scale on the way are not counted.
    Vec2 corner = TopLeft(view) - TopLeft(content->Bounds());
    for (const GameObject* step = &content->Object(); step && step != &Object(); step = step->Parent()) {
        corner -= Vec2(step->LocalPosition());
    }
    return {Flipped(corner), Flipped(corner) + view.Size()};
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Vec2 corner = Viewport().min, range = Range();
    // The y axis is turned over: a corner 50 down in a range of 200 gives 0.75. An axis without
    // range answers 0 for x and 1 for y, the top left.
    return {range.x > 0 ? corner.x / range.x : 0, range.y > 0 ? 1 - corner.y / range.y : 1};
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    velocity = {};
    MoveViewportTo(Vec2(value.x, 1 - value.y) * Range());
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = {};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!content) return;
    const Vec2 way =
        Canvas::ScreenToLocal(Object(), event.position) - Canvas::ScreenToLocal(Object(), event.position - event.delta);
    // The viewport goes against the pointer, so that the content goes with it.
    MoveViewportTo(Viewport().min - Flipped(way));
}

void ScrollRect::OnWheel(const PointerEvent& event) {
    if (!content) return;
    // Without vertical scrolling the wheel's y serves x: one notch towards the user, y = -1, moves
    // the viewport 120 to the right.
    const Vec2 notches = vertical ? Flipped(event.wheel) : Vec2(event.wheel.x - event.wheel.y, 0);
    velocity = {};
    MoveViewportTo(Viewport().min + notches * kWheelStep);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    if (dragging) {
        // Needs the last frame's viewport, so it must run before the exchange below. From rest, a
        // steady 100 gives 40, then 64.
        velocity = mix(velocity, (Viewport().min - lastViewport.min) / kFrameTime, kSpeedResponse);
    } else {
        velocity = inertia && glm::length(velocity) > kRestSpeed ? velocity * kFlingDecay : Vec2(0);
        // Also at rest, in case the content has shrunk.
        MoveViewportTo(Viewport().min + velocity * kFrameTime);
    }
    if (std::exchange(lastViewport, Viewport()) != Viewport()) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {};
}

Vec2 ScrollRect::Range() const {
    // Content smaller than the view has a range of 0, which pins it to the top left corner.
    return glm::max(content->Size() - Object().Rect().Size(), 0.0f);
}

void ScrollRect::MoveViewportTo(Vec2 corner) {
    // The flags count as 0 or 1, so an axis that is switched off keeps its place and is not
    // clamped either.
    const Vec2 way = (glm::clamp(corner, Vec2(0), Range()) - Viewport().min) * Vec2(horizontal, vertical);
    GameObject& object = content->Object();
    object.SetLocalPosition(object.LocalPosition() - Vec3(Flipped(way), 0));
}

}  // namespace volleyn
