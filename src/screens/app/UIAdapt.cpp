/*
 * Measures the rectangle two levels up once and fits the element to it, by lowering its scale or
 * by enlarging its own rectangle.
 */
#include "screens/app/UIAdapt.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace volleyn {

void UIAdapt::Start() {
    GameObject* grandparent = Object().Parent() ? Object().Parent()->Parent() : nullptr;
    if (!grandparent || !grandparent->HasRect()) return;
    const Vec2 room = grandparent->Rect().Size();
    adaptType == kShrinkToFit ? ShrinkToFit(room) : GrowToCover(room);
}

void UIAdapt::ShrinkToFit(Vec2 room) {
    const Vec2 share = room / Canvas::kDesignSize;
    if (share.x < 1) {
        Object().SetLocalScale(share.x);
    } else if (share.y < 1) {
        Object().SetLocalScale(share.y);
    }
}

void UIAdapt::GrowToCover(Vec2 room) {
    const Vec2 size = Object().Rect().Size();
    if (size.x <= 0 || size.y <= 0) return;
    // The 1.0f rules out shrinking, and one factor for both sides keeps the proportions: 100 by
    // 200 in a room of 300 by 400 grows by 3, to 300 by 600.
    Object().Rect().SetSize(size * std::max({1.0f, room.x / size.x, room.y / size.y}));
}

}  // namespace volleyn
