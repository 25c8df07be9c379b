#include "scenes/table/Presets.h"

#include <array>

#include "gameplay/box/BoxObj.h"
#include "scenes/table/Table.h"

namespace volleyn {
namespace {

/// A picture of the table's far end, in which a digit is a box of that level.
struct Layout {
    std::string_view name;
    std::array<std::string_view, 4> rows;
};

// No two like boxes are neighbours, so that the first merges are the player's, and all are low, so that a layout is
// worth only a fifth of the first target.
constexpr Layout kLayouts[] = {
    {"Wedge", {" 1 2 1 2 ", "  3   3  ", "    1    ", "         "}},
    {"Wall", {"1 2 1 2 1", "3       3", "         ", "         "}},
    {"Gate", {"2 1   2 1", "3       3", "1       1", "         "}},
    {"Diamond", {"    2    ", "  1   1  ", "2   3   2", "  1   1  "}},
    {"Stairs", {"1 2 1 3  ", "2 1 2    ", "1        ", "         "}},
    {"Arrow", {"1   3   1", " 2     2 ", "  1   1  ", "    2    "}},
    {"Islands", {"1 2   2 1", "         ", "   3 1   ", "    2    "}},
};

constexpr float kColumnWidth = 0.64f;
constexpr float kRowDepth = 1.3f;
constexpr Vec3 kFarLeft{-4 * kColumnWidth, 0.56f, Table::kFar - 0.8f};

void BuildLayout(GameObject& object, const Layout& layout) {
    for (Vec3 rowStart = kFarLeft; const std::string_view row : layout.rows) {
        for (Vec3 position = rowStart; const char cell : row) {
            if (cell != ' ') {
                Table::AddPlace(object, fmt::format("Box{}", cell), position).SetLocalEuler(BoxObj::UprightAngles(1));
            }
            position.x += kColumnWidth;
        }
        rowStart.z -= kRowDepth;
    }
}

}  // namespace

std::vector<Ref<GameObject>> CreatePresets() {
    std::vector<Ref<GameObject>> presets;
    for (const Layout& layout : kLayouts) {
        presets.emplace_back(GameObject::CreateTemplate(std::string(layout.name),
                                                        [layout](GameObject& object) { BuildLayout(object, layout); }));
    }
    return presets;
}

}  // namespace volleyn
