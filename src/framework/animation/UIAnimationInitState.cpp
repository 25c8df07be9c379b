/*
 * Records the pose that an object's key-frame animations build on, with the points it turns and
 * scales about, and notices when a change of size calls for reading it again.
 */
#include "framework/animation/UIAnimationInitState.h"

#include "framework/animation/UIAnimation.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

// With a width of 200 and a pivot at 0.5, the fraction 0.75 gives (0.75 - 0.5) * 200 = 50. An open
// coordinate leaves the centre as it was.
void Locate(Vec2& center, const KeyFrameCenter& fractions, const RectTransform& rect) {
    if (fractions.x) center.x = (*fractions.x - rect.Pivot().x) * rect.SizeDelta().x;
    if (fractions.y) center.y = (*fractions.y - rect.Pivot().y) * rect.SizeDelta().y;
}

}  // namespace

void UIAnimationInitState::Init(const KeyFrameCenter& rotateAbout, const KeyFrameCenter& scaleAbout, bool layoutDirty) {
    GameObject& object = Object();
    dirty = false;
    x0 = object.LocalPosition().x;
    y0 = object.LocalPosition().y;
    if (!layoutDirty) {
        sx0 = object.LocalScale().x;
        sy0 = object.LocalScale().y;
        r0 = object.LocalEuler().z;
        a0 = UIAnimation::GetAlphaFromComponent(object);
    }
    if (!object.HasRect()) return;
    size = object.Rect().Size();
    Locate(rotateCenter, rotateAbout, object.Rect());
    Locate(scaleCenter, scaleAbout, object.Rect());
}

bool UIAnimationInitState::IsDirty() const {
    return dirty || (Object().HasRect() && Object().Rect().Size() != size);
}

}  // namespace volleyn
