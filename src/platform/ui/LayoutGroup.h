#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Roster.h"
#include "platform/text/TextStyle.h"
#include "platform/ui/Measurable.h"

namespace volleyn {

class RectTransform;

/// The base of components that place other rectangles. A pass runs at the end of a frame in which the group was
/// switched on or marked dirty, or its size or its children changed: it measures and places along x, then along y.
/// Positions are measured from the left edge, and down from the top edge.
class LayoutGroup : public Component, public Measurable {
public:
    struct Insets {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;

        float Before(int axis) const { return axis == 0 ? left : top; }
        float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }

        friend bool operator==(const Insets&, const Insets&) = default;
    };

    static Roster<LayoutGroup>& Running();

    /// What the object's LayoutElement says, or else the most that any of its components asks for.
    static LayoutSizes SizesOf(const RectTransform& child, int axis);
    /// Anchors the child at its parent's top left corner. Without a size it keeps its size delta.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size = {});

    const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& value) { SetProperty(padding, value); }
    Alignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment value) { SetProperty(childAlignment, value); }

    void SetDirty() { dirty = true; }
    void LayOutIfDue();

    LayoutSizes SizesAlong(int axis) override;

    /// Whether a pass gives the group's own rectangle its preferred size before it places anything.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    virtual LayoutSizes Measure(int axis) = 0;
    /// `totals` is what Measure has just answered.
    virtual void Place(int axis, const LayoutSizes& totals) = 0;

    /// The children that are active and have a rectangle.
    const std::vector<Ref<RectTransform>>& Children() const { return children; }
    float OwnSize(int axis) const;
    float AlignmentOnAxis(int axis) const { return SpareBefore(childAlignment)[axis]; }
    /// Where something of this size starts when it is aligned inside the padding.
    float StartOffset(int axis, float requiredSize) const;

    template <class T>
    void SetProperty(T& property, const T& value) {
        dirty |= std::exchange(property, value) != value;
    }

private:
    void OnEnable() override;
    void OnDisable() override { Running().Remove(*this); }

    void CollectChildren();
    void Fit(int axis, float size);

    Insets padding;
    Alignment childAlignment = Alignment::UpperLeft;
    std::vector<Ref<RectTransform>> children;
    Vec2 laidOutSize{};
    bool dirty = true;
};

}  // namespace volleyn
