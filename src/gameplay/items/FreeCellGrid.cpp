/*
 * Marks the cells near each given point as taken and then picks a random one of those left. The
 * two lists of centres are built once, and a cell's number is its column plus fifteen times its
 * row. The grid lies flat: posYList holds z values.
 */
#include "gameplay/items/FreeCellGrid.h"

#include <cmath>

#include "core/logging/Log.h"
#include "gameplay/rules/ToolUnit.h"

namespace volleyn {
namespace {

constexpr float gridWidth = 0.4f;
constexpr float gridStarY = 0;
constexpr Vec2 kFirstCenter{-3, gridStarY};
constexpr int kColumns = 15;
constexpr int kRows = 19;

std::vector<float> Centers(float first, int count) {
    std::vector<float> centers{first};
    while (std::ssize(centers) < count) centers.push_back(centers.back() + gridWidth);
    return centers;
}

/// Of the centres, the indices of those within a cell's width of the value.
std::vector<int> Near(const std::vector<float>& centers, float value) {
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(centers); ++index) {
        // The limit is a whole cell's width to either side, so a point usually takes two or three
        // centres on each axis, and one far off the grid takes none.
        if (std::abs(value - centers[index]) <= gridWidth) indices.push_back(index);
    }
    return indices;
}

}  // namespace

void FreeCellGrid::InitPosList() {
    posXList = Centers(kFirstCenter.x, kColumns);
    posYList = Centers(kFirstCenter.y, kRows);
    gridValueList.assign(kColumns * kRows, false);
}

void FreeCellGrid::UpdateGridValue(Vec3 point) {
    Log::printc("grid value x z", point.x, point.z);
    for (const int column : Near(posXList, point.x)) {
        for (const int row : Near(posYList, point.z)) {
            // Column 2 of row 1 is cell 17.
            const int index = column + kColumns * row;
            gridValueList[index] = true;
            Log::printc("grid value gridValueList", index);
        }
    }
}

int FreeCellGrid::GetRandomGridIndex() const {
    std::vector<int> free;
    for (int index = 0; index < kColumns * kRows; ++index) {
        if (!gridValueList[index]) free.push_back(index);
    }
    // With no free cell any will do, so a caller gets a valid index even on a full table.
    return free.empty() ? Rng().Below(kColumns * kRows) : ToolUnit::GetRandomInList(free);
}

Vec3 FreeCellGrid::CellCenter(int index) const {
    // Undoes the numbering: 17 gives column 2 and row 1, which is x -2.2 and z 0.4.
    return {posXList.at(index % kColumns), 0, posYList.at(index / kColumns)};
}

}  // namespace volleyn
