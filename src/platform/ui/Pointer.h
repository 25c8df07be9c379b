#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Math.h"

// A component hears the pointer by deriving from these interfaces. An event goes to the object under the pointer, or
// else to the nearest one above it that has a running handler. That object is the topmost graphic there; where there
// is none, it is the first collider that the main camera sees on its pointer layers.
namespace volleyn {

class GameObject;

struct PointerEvent {
    // Screen points.
    Vec2 position{};
    Vec2 pressPosition{};
    /// The way since the last event of a drag.
    Vec2 delta{};
    /// Notches; y is positive away from the user.
    Vec2 wheel{};
    /// On a collider, the point in the scene: it stays in the plane that was pressed, also beyond the collider's edge.
    /// On a graphic, the point in the interface's world space.
    Vec3 worldPosition{};
    /// The object that was hit.
    Ref<GameObject> target;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// At the release, wherever that is, or when a drag takes the press away to another object.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// A press and a release on the same handler, unless another object's drag came between.
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// Once the pointer has moved a little. The event tells where it was pressed, and OnDrag follows at once.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class EnterHandler {
public:
    /// Pressed or not.
    virtual void OnPointerEnter(const PointerEvent&) = 0;

protected:
    ~EnterHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace volleyn
