#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ui/Palette.h"
#include "screens/localisation/Word.h"

/// The pieces that every screen is built from. Each adds one named child to its parent. Only buttons and pop-ups stop
/// the pointer.
namespace volleyn::Kit {

// Anchors.
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// A rectangle whose centre is `at` away from the anchor, a point of the parent's rectangle.
struct Place {
    Vec2 at{};
    Vec2 size{};
    Vec2 anchor = kCentre;
};

inline Place Square(Vec2 at, float side, Vec2 anchor = kCentre) {
    return {at, Vec2(side), anchor};
}

/// A word that follows the player's language, or a text that stays as it is.
using Caption = std::variant<std::string, Word>;

/// The sprite at this path under "UI/".
Asset<Sprite> Art(std::string_view name);

GameObject& Put(GameObject& object, Place place);
/// An empty rectangle.
GameObject& Node(GameObject& parent, std::string name, Place place = {});
/// An empty rectangle that fills its parent.
GameObject& Sheet(GameObject& parent, std::string name);

/// Makes the object itself show a picture: for the builder of a template.
Image& Picture(GameObject& object, std::string_view art, Color tint = kWhite);
Image& Icon(GameObject& parent, std::string name, std::string_view art, Place place, Color tint = kWhite);
/// A flat rectangle with rounded corners. Without a radius its ends are half circles.
Image& Plate(GameObject& parent, std::string name, Place place, Color color, float radius = 0);
/// The dark plate under a number that is shown over the game.
Image& CounterPlate(GameObject& parent, std::string name, Place place, float radius = 0);

/// One line, set smaller where it would not fit.
Text& Label(GameObject& parent, std::string name, Caption caption, Place place, int size, Color color = Palette::kInk);
/// As many lines as it takes.
Text& Paragraph(GameObject& parent, std::string name, Caption caption, Place place, int size,
                Color color = Palette::kInk);
/// One white line with an outline and a shadow.
Text& Headline(GameObject& parent, std::string name, Caption caption, Place place, int size,
               Color outline = Palette::kNight);

struct Counter {
    GameObject& icon;
    Text& text;
};

/// A dark pill with an icon at its left end, and beside that the amount, whose name is the counter's and "Text".
Counter AddCounter(GameObject& parent, const std::string& name, std::string_view art, Place place);

/// A button with no look of its own.
Button& TouchArea(GameObject& parent, std::string name, Place place);
/// Sinks when pressed and is grey while disabled. Its text is named "label" and its icon, if any, "icon".
Button& PillButton(GameObject& parent, std::string name, Caption caption, Place place, Tone tone = Palette::kGreen,
                   std::string_view icon = {});
Button& AdvertButton(GameObject& parent, std::string name, Caption caption, Place place);
Button& RoundButton(GameObject& parent, std::string name, std::string_view icon, Place place,
                    Tone tone = Palette::kBlue);
/// A pill with nothing on it yet.
Button& BlankButton(GameObject& parent, std::string name, Place place, Tone tone);
/// The part of a pill that sinks: the parent for whatever is on it.
GameObject& FaceOf(Button& pill);
/// A headline on a pill's face, outlined in the colour that its edge has.
Text& PillText(Button& pill, std::string name, Caption caption, Place place, int size);
/// Plain text, for the lesser of two choices.
Button& TextButton(GameObject& parent, std::string name, Caption caption, Place place, int size = 44,
                   Color color = Palette::kSoftInk);
/// The text "label" of a button that the kit has made.
Text& LabelOf(Button& button);

/// The cream picture "frame" that makes a rectangle a card.
Image& Frame(GameObject& card);
/// Makes the panel a pop-up, switched off: a veil over the game and a card that scales in, which it returns. The card
/// holds its picture "frame", which follows its size, and on a ribbon the text "titleText". The card's Animator has
/// the states "PanelOpen" and "PanelClose".
GameObject& Popup(GameObject& panel, Caption title, Vec2 cardSize, Tone ribbon = Palette::kBlue);
/// The red "closeBtn" at a card's corner.
Button& CloseButton(GameObject& card);
/// Slowly turning rays, to stand behind a prize.
Image& Rays(GameObject& parent, std::string name, Place place, Color color = WithAlpha(Palette::kSunshine, 0.7f));

/// A lit window of 740 by 520 for a prize, in which confetti bursts whenever it is shown.
GameObject& Showcase(GameObject& parent, Vec2 at);

/// The tag of every pop-up.
inline constexpr std::string_view kPopupTag = "Popup";

}  // namespace volleyn::Kit
