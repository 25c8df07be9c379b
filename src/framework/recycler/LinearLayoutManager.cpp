/*
 * Measures and then places the items of one row or column, one axis at a time. Along the list,
 * sizes and gaps add up; across it, the largest item counts. Placing takes the totals from
 * measuring and reads each item through the same helper, so the two passes must agree on its
 * sizes. The pose of a moving item is worked out separately, from rectangles already laid out.
 */
#include "framework/recycler/LinearLayoutManager.h"

#include <algorithm>

namespace volleyn::RecyclerView {
namespace {

Rect Shifted(Rect rect, int axis, float by) {
    rect.min[axis] += by;
    rect.max[axis] += by;
    return rect;
}

}  // namespace

// An uncontrolled item reports its own size as both minimum and preferred. Force expand raises the
// flexible share to at least 1: 0 becomes 1, but 3 stays 3.
LayoutSizes LinearLayoutManager::GetChildSizes(const RectTransform& child, int axis) const {
    const float own = child.SizeDelta()[axis];
    LayoutSizes sizes = ControlsSize(axis) ? SizesOf(child, axis) : LayoutSizes{own, own};
    if (axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// Sums along the list are doubles: over a long one, floats would drift by whole items.
LayoutSizes LinearLayoutManager::MeasureAlong(int axis) {
    // Three items have two gaps. The lower bound of 0 keeps an empty list from counting minus one.
    const double gaps = Padding().Along(axis) + double{m_Spacing} * std::max(ItemCount() - 1, 0);
    double minimum = gaps, preferred = gaps, flexible = 0;
    ForEachView([&](int, const RectTransform& view) {
        const LayoutSizes sizes = GetChildSizes(view, axis);
        minimum += sizes.minimum;
        preferred += sizes.preferred;
        flexible += sizes.flexible;
    });
    return {static_cast<float>(minimum), static_cast<float>(preferred), static_cast<float>(flexible)};
}

LayoutSizes LinearLayoutManager::MeasureAcross(int axis) {
    LayoutSizes most;
    ForEachView([&](int, const RectTransform& view) { most = Max(most, GetChildSizes(view, axis)); });
    const float padding = Padding().Along(axis);
    return {most.minimum + padding, most.preferred + padding, most.flexible};
}

void LinearLayoutManager::PlaceAlong(int axis, const LayoutSizes& totals) {
    const float room = OwnSize(axis), spare = std::max(room - totals.preferred, 0.0f);
    const float give = totals.preferred - totals.minimum;
    // With a minimum of 100, a preferred size of 200 and room for 150, each item gets halfway
    // between its own two sizes.
    const float blend = give > 0 ? (room - totals.minimum) / give : 0;
    const float share = totals.flexible > 0 ? spare / totals.flexible : 0;

    // Spare room is spent once: flexible items absorb it, or else the alignment shifts the whole
    // run.
    double position = Padding().Before(axis) + (totals.flexible > 0 ? 0 : spare * AlignmentOnAxis(axis));
    ForEachView([&](int index, RectTransform& view) {
        const LayoutSizes sizes = GetChildSizes(view, axis);
        const float size = Lerp(sizes.minimum, sizes.preferred, blend) + sizes.flexible * share;
        PlaceInSlot(index, view, axis, static_cast<float>(position), size);
        position += size + m_Spacing;
    });
}

void LinearLayoutManager::PlaceAcross(int axis) {
    const float room = OwnSize(axis), inner = room - Padding().Along(axis);
    ForEachView([&](int index, RectTransform& view) {
        const LayoutSizes sizes = GetChildSizes(view, axis);
        // With room 100 and padding 20, a preferred 50 stays 50, a flexible item gets 80, and a
        // minimum of 90 wins over both.
        const float size = std::max(sizes.minimum, std::min(inner, sizes.flexible > 0 ? room : sizes.preferred));
        PlaceInSlot(index, view, axis, StartOffset(axis, size), size);
    });
}

void LinearLayoutManager::PlaceInSlot(int index, RectTransform& view, int axis, float start, float size) {
    if (ControlsSize(axis)) return PlaceItem(index, view, axis, start, size);
    // The item keeps its size and is aligned within the slot: 60 wide in a slot of 100, at
    // alignment 0.5, it starts 20 in.
    PlaceItem(index, view, axis, start + (size - view.SizeDelta()[axis]) * AlignmentOnAxis(axis), std::nullopt);
}

Rect LinearLayoutManager::UpdateMovingItemRects(int srcIndex, int dstIndex, float movingProgress,
                                                std::span<const Rect> rects, std::span<Rect> outRects) const {
    if (movingProgress < 0) return {};
    std::ranges::copy(rects, outRects.begin());
    if (srcIndex == dstIndex || std::min(srcIndex, dstIndex) < 0 || std::max(srcIndex, dstIndex) >= std::ssize(rects))
        return {};

    const int axis = ListAxis(), step = srcIndex < dstIndex ? 1 : -1;
    const float wayLeft = Clamp01(1 - movingProgress) * static_cast<float>(step);
    const auto pitch = [&](int index) { return rects[index].Size()[axis] + m_Spacing; };
    float passed = 0;
    // The rectangles show the order after the move, so the items passed start one pitch of the
    // moving item away. With sizes of 100, spacing 10, source 0 and destination 2, progress 0 puts
    // items 1 and 2 at 0 and 110, and the moving one at 220.
    for (int index = srcIndex + step; index != dstIndex + step; index += step) {
        outRects[index] = Shifted(rects[index], axis, -wayLeft * pitch(srcIndex));
        passed += pitch(index);
    }
    // The moving item's own entry in `outRects` stays at its final place; where it is now is only
    // returned.
    return Shifted(rects[srcIndex], axis, wayLeft * passed);
}

}  // namespace volleyn::RecyclerView
