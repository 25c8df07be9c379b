/*
 * Builds the pop-up in which the player picks a language, with one touchable item for each. Every
 * item holds all its possible parts from the start, and a GameObjContainer lists them so that the
 * panel can reach them. ItemColumn then spreads the items, which are all created at the same spot.
 */
#include "platform/ui/LayoutGroup.h"
#include "scenes/ui/EconomyUi.h"
#include "scenes/ui/Kit.h"
#include "screens/localisation/LanguagePanel.h"
#include "screens/menu/GameObjContainer.h"

namespace volleyn {
namespace {

using namespace Kit;

constexpr Vec2 kItemSize{700, 140};
constexpr float kItemPitch = 158;
constexpr float kItemRadius = 44;

void AddItem(GameObject& grid, int index) {
    GameObject& item = TouchArea(grid, fmt::format("language{}", index), {{}, kItemSize}).Object();
    Plate(item, "plate", {{}, kItemSize}, Palette::kWell, kItemRadius);
    GameObject& mark = Plate(item, "mark", {{}, kItemSize}, Palette::kBlue.edge, kItemRadius).Object();
    // Ten shorter than the mark and raised by 5, so the darker plate shows as a strip of 10 along
    // the bottom.
    Plate(mark, "face", {{0, 5}, kItemSize - Vec2(0, 10)}, Rgb(0x3591F2), kItemRadius);
    Icon(mark, "check", "Icon/Check", Square({280, 5}, 64));
    // The order matters, as the list tells its entries apart only by position. The single line
    // overlaps the other two, so it is an alternative to that pair.
    item.Add<GameObjContainer>().GameObjList = {
        mark,
        Label(item, "onlyLine", "", {{0, 4}, {460, 100}}, 58).Object(),
        Label(item, "firstLine", "", {{0, 22}, {460, 76}}, 52).Object(),
        Label(item, "secondLine", "", {{0, -35}, {460, 50}}, 32).Object(),
    };
}

/// Stacks its children in their present order, which the chooser changes.
class ItemColumn : public LayoutGroup {
    LayoutSizes Measure(int) override { return {}; }

    void Place(int, const LayoutSizes&) override {
        // Centres the column on the grid: three items would stand at 158, 0 and -158.
        float y = kItemPitch * (kLanguageCount - 1) / 2;
        for (const Ref<RectTransform>& item : Children()) {
            item->SetAnchoredPosition({0, y});
            y -= kItemPitch;
        }
    }
};

}  // namespace

void BuildLanguagePanel(GameObject& object) {
    GameObject& card = Popup(object, Word::ChooseLanguage, {860, 1130});
    auto& panel = object.Add<LanguagePanel>();
    panel.closeBtn = CloseButton(card);

    GameObject& grid = Node(card, "gridTrans", {{0, -26}, {}});
    for (int index = 0; index < kLanguageCount; ++index) AddItem(grid, index);
    grid.Add<ItemColumn>();
    panel.gridTrans = grid;
}

}  // namespace volleyn
