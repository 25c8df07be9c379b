/*
 * Builds the cards, keys and grid that the developers' scenes share. A scene makes a canvas, puts
 * a Header or Body on it, and adds keys to the row that Header returns, where Grid sets them out.
 * Header and Body use the same margin and height constants, so they fit together on one canvas.
 */
#include "devscenes/DevKit.h"

#include "platform/base/Console.h"
#include "platform/ui/Canvas.h"

namespace volleyn {

namespace Kit {
namespace {

constexpr float kMargin = 30;
constexpr float kHeaderHeight = 310;

}  // namespace

void Grid::Place(int axis, const LayoutSizes&) {
    if (Children().empty()) return;
    const Vec2 pitch = Children().front()->Size() + gap;
    const int count = static_cast<int>(Children().size());
    // The last column needs no gap after it, hence the added gap. A width of 1020 with keys of 232
    // and gaps of 10 gives 1030 / 242, so 4 columns. The upper bound keeps a short single row
    // centred.
    const int columns = std::clamp(static_cast<int>((OwnSize(0) + gap) / pitch.x), 1, count);
    // The row count is rounded up: 7 children in 4 columns take 2 rows.
    const Vec2 cells(columns, (count + columns - 1) / columns);
    // In that example 1030 - 968 leaves 62, so the first key starts at 31.
    const float start = (OwnSize(axis) + gap - cells[axis] * pitch[axis]) / 2;
    for (int index = 0; index < count; ++index) {
        const Vec2 cell(index % columns, index / columns);
        SetChildAlongAxis(*Children()[index], axis, start + cell[axis] * pitch[axis]);
    }
}

GameObject& CreateDevCanvas() {
    Console::SetEnabled(true);
    return GameObject::Create("DevCanvas").Add<Canvas>().Object();
}

GameObject& Card(GameObject& parent, std::string name, Place place) {
    GameObject& card = Node(parent, std::move(name), place);
    Frame(card);
    return card;
}

GameObject& TitleCard(GameObject& parent, std::string title, std::string note, Place place) {
    GameObject& card = Card(parent, "titleCard", place);
    Label(card, "title", std::move(title), {{0, -66}, {900, 84}, kTop}, 64);
    Label(card, "note", std::move(note), {{0, -130}, {940, 52}, kTop}, 36, Palette::kSoftInk);
    return card;
}

GameObject& Header(GameObject& parent, std::string title, std::string note) {
    const Place place{{0, -kMargin - kHeaderHeight / 2}, {kCardWidth, kHeaderHeight}, kTop};
    GameObject& card = TitleCard(parent, std::move(title), std::move(note), place);
    // Returns the grid inside the card, not the card, so that callers can add keys straight to it.
    return Node(card, "keys", {{0, 92}, {kCardWidth, kKeySize.y}, kBottom}).Add<Grid>().Object();
}

GameObject& Body(GameObject& parent) {
    GameObject& card = Card(parent, "body", {});
    card.Rect().SetAnchors(kBottom, kTop);
    // The header ends 340 below the top, so this edge at 370 leaves one margin between them.
    card.Rect().SetOffsets({-kCardWidth / 2, kMargin}, {kCardWidth / 2, -kHeaderHeight - 2 * kMargin});
    return card;
}

Button& Key(GameObject& grid, std::string name, std::string caption, std::function<void()> action, Tone tone) {
    Button& key = PillButton(grid, std::move(name), std::move(caption), {.size = kKeySize}, tone);
    if (action) key.onClick.AddListener(std::move(action));
    return key;
}

}  // namespace Kit

}  // namespace volleyn
