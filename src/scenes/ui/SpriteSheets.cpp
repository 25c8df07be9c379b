/*
 * Cuts sheets of six square cells a row into lists of sprites, and gathers the item icons from
 * single pictures.
 */
#include "scenes/ui/SpriteSheets.h"

#include "scenes/ui/Kit.h"

namespace volleyn {
namespace {

constexpr int kCellsInARow = 6;

/// The square cells of some rows of a picture, in reading order.
Sprites Cells(std::string_view path, int firstRow, int rowCount) {
    const auto sheet = Resources::Load<Sprite>(path);
    const Vec2 size = sheet->Size();
    const float side = size.x / kCellsInARow;
    Sprites cells;
    for (int row = firstRow; row < firstRow + rowCount; ++row) {
        for (int column = 0; column < kCellsInARow; ++column) {
            // Rows count from the top but y from the bottom, hence the -row - 1. On a 600 by 600
            // sheet the side is 100, and row 1, column 2 starts at (200, 400).
            const Vec2 corner = Vec2(0, size.y) + Vec2(column, -row - 1) * side;
            cells.push_back(sheet->Part({corner, corner + side}));
        }
    }
    return cells;
}

}  // namespace

Sprites LevelIcons() {
    return Cells("UI/Badges", 0, kCellsInARow);
}

Sprites PassiveItemIcons() {
    return {Kit::Art("Item/PushRod"), Kit::Art("Item/SpeedUp"), Kit::Art("Item/Bomb")};
}

Sprites PrizeIcons(bool golden) {
    return Cells("UI/Prizes", golden ? 1 : 0, 1);
}

}  // namespace volleyn
