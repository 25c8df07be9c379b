/*
 * Decides when a group is laid out again and supplies the measuring helpers that derived groups
 * place their children with. A pass first compares the children and the group's size with those of
 * the last pass, then does its work only if something is dirty. The actual sizes and places come
 * from the derived Measure and Place, which run in turn for each axis.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/base/Static.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace volleyn {
namespace {

Static<Roster<LayoutGroup>> runningGroups;

LayoutSizes AskedBy(const GameObject& object, int axis) {
    if (const auto* element = object.Get<LayoutElement>()) return axis == 0 ? element->width : element->height;
    // The maximum is taken field by field, so the minimum may come from one component and the
    // preferred size from another.
    LayoutSizes most;
    for (const auto& component : object.Components()) {
        auto* measurable = component->IsEnabled() ? dynamic_cast<Measurable*>(component.get()) : nullptr;
        if (measurable) most = Max(most, measurable->SizesAlong(axis));
    }
    return most;
}

}  // namespace

Roster<LayoutGroup>& LayoutGroup::Running() {
    return runningGroups;
}

LayoutSizes LayoutGroup::SizesOf(const RectTransform& child, int axis) {
    LayoutSizes sizes = AskedBy(child.Object(), axis);
    // A minimum of 50 with a preferred size of 30 gives a preferred size of 50, so groups can rely
    // on this order.
    sizes.preferred = std::max(sizes.preferred, sizes.minimum);
    return sizes;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size) {
    Vec2 sizes = child.SizeDelta(), place = child.AnchoredPosition();
    sizes[axis] = size.value_or(sizes[axis]);
    // The anchored position is that of the pivot, and y points up. At position 10 with size 40 and
    // a pivot of 0.5, x becomes 30 and y becomes -30.
    place[axis] = axis == 0 ? position + sizes.x * child.Pivot().x : -position - sizes.y * (1 - child.Pivot().y);
    child.SetAnchor({0, 1}).SetSizeDelta(sizes).SetAnchoredPosition(place);
}

void LayoutGroup::LayOutIfDue() {
    CollectChildren();
    SetProperty(laidOutSize, Object().Rect().Size());
    // Cleared before the pass, so that a change made during it leads to another.
    if (!std::exchange(dirty, false)) return;

    // Widths must be placed before heights are measured, since a height may depend on the width
    // given.
    for (const int axis : {0, 1}) {
        const LayoutSizes totals = Measure(axis);
        if (axis == 0 ? fitWidth : fitHeight) Fit(axis, totals.preferred);
        Place(axis, totals);
    }
}

LayoutSizes LayoutGroup::SizesAlong(int axis) {
    CollectChildren();
    // Collecting may mark the group dirty; the flag stays set for LayOutIfDue.
    return Measure(axis);
}

float LayoutGroup::OwnSize(int axis) const {
    return Object().Rect().Size()[axis];
}

float LayoutGroup::StartOffset(int axis, float requiredSize) const {
    // With a width of 200, 10 and 30 of padding, a required 100 and an alignment share of 0.5,
    // this is 10 + 60 * 0.5 = 40.
    return padding.Before(axis) + (OwnSize(axis) - requiredSize - padding.Along(axis)) * AlignmentOnAxis(axis);
}

void LayoutGroup::OnEnable() {
    Running().Add(*this);
    SetDirty();
}

void LayoutGroup::CollectChildren() {
    std::size_t count = 0;
    for (GameObject* child : Object().Children()) {
        if (!child->IsActiveSelf() || !child->HasRect()) continue;
        if (count == children.size()) children.emplace_back();
        // Compared slot by slot, so a changed order of the same children also counts as a change.
        SetProperty(children[count++], Ref(child->Rect()));
    }
    // Must come before the resize, which would hide that children have gone from the end.
    dirty |= count != children.size();
    children.resize(count);
}

void LayoutGroup::Fit(int axis, float size) {
    // Written directly and then read back, so that the group's own resizing does not count as a
    // change in the next frame.
    laidOutSize[axis] = size;
    laidOutSize = Object().Rect().SetSize(laidOutSize).Size();
}

}  // namespace volleyn
