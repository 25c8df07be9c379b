#pragma once

#include <optional>

#include "platform/input/Input.h"
#include "platform/ui/Pointer.h"

namespace volleyn {

/// Turns what the pointer does into the events of Pointer.h.
class PointerRouter {
public:
    void Route(const PointerInput& input);

private:
    struct Hit {
        PointerEvent event;
        /// Of the collider's surface; absent for a graphic.
        std::optional<Vec3> normal;
    };

    /// All from a press to its release.
    struct Gesture {
        void MoveTo(Vec2 point);

        Hit start;
        PointerEvent event;
        Ref<GameObject> pressed;
        Ref<GameObject> clicked;
        Ref<GameObject> dragged;
        bool dragging = false;
    };

    static Hit HitAt(Vec2 point);

    void Hover(const PointerEvent& event);
    void Press(const Hit& hit);
    void Move(Vec2 point);
    void BeginDrag();
    void Release(Ref<GameObject> over);

    std::optional<Gesture> gesture;
    Ref<GameObject> entered;
};

}  // namespace volleyn
