#pragma once

#include "framework/animation/KeyFrameFile.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace volleyn {

/// The pose that the key-frame animations of an object start from. The first of them adds it.
class UIAnimationInitState : public Component {
public:
    /// With layoutDirty, the base scale, rotation and alpha stay as they were first read.
    void Init(const KeyFrameCenter& rotateAbout, const KeyFrameCenter& scaleAbout, bool layoutDirty);
    /// Whether the base position must be read again: it has been marked so, or the rectangle has changed its size.
    bool IsDirty() const;

    Vec2 BasePosition() const { return {x0, y0}; }
    Vec2 BaseScale() const { return {sx0, sy0}; }

    float x0 = 0, y0 = 0;
    float sx0 = 1, sy0 = 1;
    /// The angle about z.
    float r0 = 0;
    /// The alpha.
    float a0 = 1;
    // From the pivot, in the object's own units.
    Vec2 rotateCenter{};
    Vec2 scaleCenter{};

    bool animating = false;
    bool isClickAnimation = false;
    bool dirty = false;

private:
    Vec2 size{};
};

}  // namespace volleyn
