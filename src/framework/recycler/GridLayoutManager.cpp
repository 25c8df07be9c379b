#include "framework/recycler/GridLayoutManager.h"

#include <cmath>

namespace volleyn::RecyclerView {
namespace {

using Axis = GridLayoutManager::Axis;
using Constraint = GridLayoutManager::Constraint;

/// Keeps rounding from dropping a cell that fits exactly.
constexpr float kSlack = 0.001f;

std::string_view NameOf(Axis axis) {
    return axis == Axis::Horizontal ? "Horizontal" : "Vertical";
}

std::string_view NameOf(Constraint constraint) {
    constexpr std::string_view kNames[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
    return kNames[static_cast<int>(constraint)];
}

int LinesFor(int items, int perLine) {
    return (items + perLine - 1) / perLine;
}

}  // namespace

bool GridLayoutManager::CanScroll(bool vertical) const {
    const Axis axis = vertical ? Axis::Horizontal : Axis::Vertical;
    const Constraint constraint = vertical ? Constraint::FixedColumnCount : Constraint::FixedRowCount;
    if (m_StartAxis == axis && m_Constraint == constraint) return true;
    Console::Warning("GridLayoutManager.CanScroll: vertical={} startAxis={}(Should be {}) constraint={}(Should be {})",
                     vertical ? "True" : "False", NameOf(m_StartAxis), NameOf(axis), NameOf(m_Constraint),
                     NameOf(constraint));
    return false;
}

int GridLayoutManager::CellCount(int axis) const {
    if (m_Constraint != Constraint::Flexible) {
        const int fixedAxis = m_Constraint == Constraint::FixedColumnCount ? 0 : 1;
        return axis == fixedAxis ? m_ConstraintCount : LinesFor(ItemCount(), m_ConstraintCount);
    }
    const float items = static_cast<float>(ItemCount()), pitch = m_CellSize[axis] + m_Spacing[axis];
    const float room = OwnSize(axis) - Padding().Along(axis) + m_Spacing[axis] + kSlack;
    return std::max(1, static_cast<int>(pitch > 0 ? std::min(room / pitch, items) : items));
}

float GridLayoutManager::Span(int axis, int cells) const {
    return (m_CellSize[axis] + m_Spacing[axis]) * static_cast<float>(cells) - m_Spacing[axis];
}

LayoutSizes GridLayoutManager::Measure(int axis) {
    const auto sizes = [&](int fewest, int preferred) {
        return LayoutSizes{Padding().Along(axis) + Span(axis, fewest), Padding().Along(axis) + Span(axis, preferred),
                           -1};
    };
    if (m_Constraint != Constraint::Flexible) return sizes(CellCount(axis), CellCount(axis));
    if (axis == 0) return sizes(1, static_cast<int>(std::ceil(std::sqrt(ItemCount()))));
    const int rows = LinesFor(ItemCount(), CellCount(0));
    return sizes(rows, rows);
}

// No cell has its place before the height is known.
void GridLayoutManager::SetCellsAlongAxis(int axis) {
    if (axis == 0) {
        ForEachView([&](int, RectTransform& view) { view.SetAnchor({0, 1}).SetSizeDelta(m_CellSize); });
    } else if (ItemCount() > 0) {
        PlaceCells();
    }
}

void GridLayoutManager::PlaceCells() {
    const int along = m_StartAxis == Axis::Horizontal ? 0 : 1, across = 1 - along;
    const int perLine = CellCount(along);
    IVec2 used{};
    used[along] = std::min(perLine, ItemCount());
    used[across] = std::min(CellCount(across), LinesFor(ItemCount(), perLine));
    const Vec2 start{StartOffset(0, Span(0, used.x)), StartOffset(1, Span(1, used.y))};

    ForEachView([&](int index, RectTransform& view) {
        const int line = index / perLine;
        for (const int axis : {0, 1}) {
            const bool turned = axis == along && m_ZigZag && line % 2 == 1;
            const int count = axis == along ? index % perLine : line;
            const int cell = (axis == 0 ? InversedX() : InversedY()) != turned ? used[axis] - 1 - count : count;
            const float position = start[axis] + (m_CellSize[axis] + m_Spacing[axis]) * static_cast<float>(cell);
            PlaceItem(index, view, axis, position, m_CellSize[axis]);
        }
    });
}

}  // namespace volleyn::RecyclerView
