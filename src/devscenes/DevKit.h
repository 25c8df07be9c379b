#pragma once

#include <functional>

#include "platform/ui/LayoutGroup.h"
#include "scenes/ui/Kit.h"

namespace volleyn {

/// What the developers' scenes add to the panel kit.
namespace Kit {

inline constexpr float kCardWidth = 1020;
inline constexpr Vec2 kKeySize{232, 104};

/// Sets its children, which are all of one size, in rows that are centred in its rectangle.
class Grid : public LayoutGroup {
public:
    float gap = 10;

private:
    LayoutSizes Measure(int) override { return {}; }
    void Place(int axis, const LayoutSizes&) override;
};

/// A root canvas. A scene that is built on one also gets its log printed, which the game switches off.
GameObject& CreateDevCanvas();

GameObject& Card(GameObject& parent, std::string name, Place place);
/// A card that tells what a scene is about.
GameObject& TitleCard(GameObject& parent, std::string title, std::string note, Place place);
/// A title card at the top of the screen. Gives the row for its keys.
GameObject& Header(GameObject& parent, std::string title, std::string note);
/// A card that fills the screen below the header.
GameObject& Body(GameObject& parent);

/// A button for a Grid.
Button& Key(GameObject& grid, std::string name, std::string caption, std::function<void()> action = {},
            Tone tone = Palette::kBlue);

}  // namespace Kit

}  // namespace volleyn
