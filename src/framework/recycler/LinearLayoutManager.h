/*
 * Holds the settings of a one-line layout and sends each pass to the right routine. The base class
 * asks for a measurement or a placement on one axis, and the direction of the list decides whether
 * that axis runs along the items or across them. The arithmetic for both cases reads the same
 * flags, chosen by axis.
 */
#pragma once

#include "framework/recycler/LayoutManager.h"

namespace volleyn::RecyclerView {

/// Lays the items out in one column or one row.
class LinearLayoutManager : public LayoutManager {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float value) { SetProperty(m_Spacing, value); }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool value) { SetProperty(m_Vertical, value); }

    // Whether every item takes a share of the spare room.
    bool ChildForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(m_ChildForceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(m_ChildForceExpandHeight, value); }

    // Whether an item is sized by what it asks for. If not, it keeps its size delta.
    bool ChildControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(m_ChildControlWidth, value); }
    bool ChildControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(m_ChildControlHeight, value); }

    // The recycler asks this before it calls `UpdateMovingItemRects`, and the list view scrolls
    // straight to the item where the answer is false.
    bool MovingItemSupported() const override { return true; }
    Rect UpdateMovingItemRects(int srcIndex, int dstIndex, float movingProgress, std::span<const Rect> rects,
                               std::span<Rect> outRects) const override;

private:
    LayoutSizes Measure(int axis) override { return CalcAlongAxis(axis); }
    void SetChildrenAlongAxis(int axis, const LayoutSizes& totals) override {
        // The totals matter only along the list, where items compete for room. Across it each item
        // is fitted by itself.
        axis == ListAxis() ? PlaceAlong(axis, totals) : PlaceAcross(axis);
    }

    // Axis 0 is x and axis 1 is y, as in the indexing of vectors.
    int ListAxis() const { return m_Vertical ? 1 : 0; }
    bool ControlsSize(int axis) const { return axis == 0 ? m_ChildControlWidth : m_ChildControlHeight; }
    LayoutSizes GetChildSizes(const RectTransform& child, int axis) const;

    LayoutSizes CalcAlongAxis(int axis) { return axis == ListAxis() ? MeasureAlong(axis) : MeasureAcross(axis); }
    LayoutSizes MeasureAlong(int axis);
    LayoutSizes MeasureAcross(int axis);
    void PlaceAlong(int axis, const LayoutSizes& totals);
    void PlaceAcross(int axis);
    void PlaceInSlot(int index, RectTransform& view, int axis, float start, float size);

    float m_Spacing = 0;
    bool m_Vertical = true;
    // With these defaults each item has a flexible share of at least 1, so it fills the padded
    // width of a column, and spare room along the list goes to the items and not to the alignment.
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
};

}  // namespace volleyn::RecyclerView
