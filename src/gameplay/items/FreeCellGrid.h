#pragma once

#include <vector>

#include "platform/math/Math.h"

namespace volleyn {

/// The far part of the table as a grid of cells, numbered row by row, for finding a place with no box near it.
class FreeCellGrid {
public:
    /// All cells are free.
    FreeCellGrid() { InitPosList(); }

    /// Takes the cells whose centres are within a cell's width of the point.
    void UpdateGridValue(Vec3 point);
    /// A free cell, or any cell when all are taken.
    int GetRandomGridIndex() const;
    Vec3 CellCenter(int index) const;

private:
    void InitPosList();

    /// The centres across the table and along it.
    std::vector<float> posXList;
    std::vector<float> posYList;
    std::vector<bool> gridValueList;
};

}  // namespace volleyn
