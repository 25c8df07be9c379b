#pragma once

#include <span>
#include <vector>

#include "platform/math/Math.h"

namespace volleyn {

/// What the mouse or the first finger did.
struct PointerInput {
    enum class Kind { Press, Move, Release, Wheel };

    Kind kind;
    /// A screen point.
    Vec2 position{};
    /// Notches of the wheel; y is positive away from the user.
    Vec2 wheel{};
};

/// Collects input between frames and holds it still during one.
class Input {
public:
    void Push(PointerInput event) { pending.pointer.push_back(event); }
    void PushBackKey() { pending.backKey = true; }

    void BeginFrame();

    std::span<const PointerInput> PointerEvents() const { return current.pointer; }
    /// True during the one frame that follows a release of the back key.
    bool IsBackKeyReleased() const { return current.backKey; }

private:
    struct Batch {
        std::vector<PointerInput> pointer;
        bool backKey = false;
    };

    Batch pending;
    Batch current;
};

/// The running Application's input.
Input& TheInput();

}  // namespace volleyn
