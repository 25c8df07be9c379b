#pragma once

#include <algorithm>

#include "framework/recycler/LayoutManager.h"

namespace volleyn::RecyclerView {

/// Lays the items out in equal cells. It can scroll only when its lines have a fixed length and lie across the way.
class GridLayoutManager : public LayoutManager {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner StartCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner value) { SetProperty(m_StartCorner, value); }
    /// The direction in which consecutive items fill a line.
    Axis StartAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis value) { SetProperty(m_StartAxis, value); }
    /// Every other line runs the opposite way.
    bool ZigZag() const { return m_ZigZag; }
    void SetZigZag(bool value) { SetProperty(m_ZigZag, value); }
    Vec2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vec2 value) { SetProperty(m_CellSize, value); }
    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 value) { SetProperty(m_Spacing, value); }
    Constraint GetConstraint() const { return m_Constraint; }
    void SetConstraint(Constraint value) { SetProperty(m_Constraint, value); }
    int ConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int value) { SetProperty(m_ConstraintCount, std::max(1, value)); }

    bool InversedX() const override {
        return m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight;
    }
    bool InversedY() const override {
        return m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight;
    }
    bool CanScroll(bool vertical) const override;

private:
    LayoutSizes Measure(int axis) override;
    void SetChildrenAlongAxis(int axis, const LayoutSizes&) override { SetCellsAlongAxis(axis); }

    /// The columns or rows that the constraint gives, or else those that there is room for.
    int CellCount(int axis) const;
    /// The length of so many cells and the gaps between them.
    float Span(int axis, int cells) const;
    void SetCellsAlongAxis(int axis);
    void PlaceCells();

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    bool m_ZigZag = false;
    Vec2 m_CellSize{100};
    Vec2 m_Spacing{};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace volleyn::RecyclerView
