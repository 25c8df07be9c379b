/*
 * Builds the kit's buttons on an invisible touch area that takes the pointer. A pill adds two
 * plates to it, a dark edge and a face raised above that, and a PillLook which recolours them and
 * moves the face to match the Button's state. Whatever belongs on a pill goes on its face, so that
 * it sinks along. PillButton, AdvertButton and RoundButton all come from BlankButton, while
 * TextButton is a bare touch area with a label.
 */
#include <algorithm>

#include "scenes/ui/Kit.h"

namespace volleyn::Kit {
namespace {

// As shares of a pill's height.
constexpr float kEdgeDepth = 0.09f;
constexpr float kLabelSize = 0.42f;
constexpr float kPillIconSize = 0.48f;
constexpr float kRoundIconSize = 0.54f;
constexpr float kPadding = 0.3f;

/// Shows the state of a pill's Button.
class PillLook : public Component {
public:
    Ref<Button> button;
    Ref<Image> edge;
    Ref<Image> face;
    std::vector<Ref<Text>> labels;
    Tone tone{};
    float depth = 0;

private:
    // Brings the look up to date at once when the button is shown again.
    void OnEnable() override { LateUpdate(); }

    void LateUpdate() override {
        // The colours are written anew every frame, so one set directly on a plate or label does
        // not last.
        const Tone& shown = button->interactable ? tone : Palette::kGrey;
        face->color = shown.face;
        edge->color = shown.edge;
        for (const Ref<Text>& label : labels) label->outline.color = label->shadow.color = shown.edge;
        // With a depth of 12.6 the face rests at 6.3 and sinks to about -3.8 when pressed, which
        // still leaves some 2.5 of the edge in sight.
        face->Object().Rect().SetAnchoredPosition({0, depth * (button->IsPressed() ? -0.3f : 0.5f)});
    }
};

/// A plate of the same shape with other art.
Image& Shaded(Image& plate, std::string_view art) {
    plate.sprite = Art(art);
    // Without these borders the art's shading stretches over the full height, while the ends stay
    // round.
    plate.border.top = plate.border.bottom = 0;
    return plate;
}

}  // namespace

Button& TouchArea(GameObject& parent, std::string name, Place place) {
    Image& area = Icon(parent, std::move(name), {}, place, kClear);
    // Picture has switched this off, and without it the button would never feel the pointer.
    area.raycastTarget = true;
    return area.Object().Add<Button>();
}

Button& BlankButton(GameObject& parent, std::string name, Place place, Tone tone) {
    Button& button = TouchArea(parent, std::move(name), place);
    GameObject& object = button.Object();
    auto& look = object.Add<PillLook>();
    look.button = button;
    look.tone = tone;
    look.depth = place.size.y * kEdgeDepth;

    // Face and edge are each shorter than the button by the depth, so together they fill it
    // exactly. The limit keeps rounding from making a round button taller than wide.
    const Vec2 size{place.size.x, std::min(place.size.x, place.size.y - look.depth)};
    look.edge = Plate(object, "edge", {{0, -look.depth / 2}, size}, tone.edge);
    look.face = Shaded(Plate(object, "face", {{0, look.depth / 2}, size}, tone.face), "Pill");
    Shaded(Plate(look.face->Object(), "gloss", {{}, size}, kWhite), "Gloss");
    return button;
}

// Works only for buttons that come from BlankButton, as others have no PillLook.
GameObject& FaceOf(Button& pill) {
    return pill.Object().Require<PillLook>().face->Object();
}

Text& PillText(Button& pill, std::string name, Caption caption, Place place, int size) {
    Text& text = Headline(FaceOf(pill), std::move(name), std::move(caption), place, size);
    // From here on PillLook colours the outline and shadow, in place of Headline's default.
    pill.Object().Require<PillLook>().labels.push_back(text);
    return text;
}

Button& PillButton(GameObject& parent, std::string name, Caption caption, Place place, Tone tone,
                   std::string_view icon) {
    Button& button = BlankButton(parent, std::move(name), place, tone);
    GameObject& face = FaceOf(button);
    const float height = place.size.y;
    Vec2 room = face.Rect().Size() - Vec2(2 * kPadding * height, 0);
    float shift = 0;
    if (!icon.empty()) {
        const float side = kPillIconSize * height;
        Icon(face, "icon", icon, Square({(side - room.x) / 2, 0}, side));
        // Narrows the room from the left only: for 520 by 140 it spans -218 to 218, the icon takes
        // -218 to -150.8, and the label is left with -137.4 to 218.
        shift = side * 0.6f;
        room.x -= 2 * shift;
    }
    PillText(button, "label", std::move(caption), {{shift, 0}, room}, static_cast<int>(kLabelSize * height));
    return button;
}

Button& AdvertButton(GameObject& parent, std::string name, Caption caption, Place place) {
    return PillButton(parent, std::move(name), std::move(caption), place, Palette::kOrange, "Icon/Advert");
}

Button& RoundButton(GameObject& parent, std::string name, std::string_view icon, Place place, Tone tone) {
    // Makes up for the edge: a width of 108 gives a height of 118.7, less a depth of 10.7, so the
    // face is a circle of 108.
    place.size.y = place.size.x / (1 - kEdgeDepth);
    Button& button = BlankButton(parent, std::move(name), place, tone);
    Icon(FaceOf(button), "icon", icon, Square({}, place.size.x * kRoundIconSize));
    return button;
}

Button& TextButton(GameObject& parent, std::string name, Caption caption, Place place, int size, Color color) {
    Button& button = TouchArea(parent, std::move(name), place);
    Label(button.Object(), "label", std::move(caption), {{}, place.size}, size, color);
    return button;
}

// The button must have a "label", which RoundButton and BlankButton do not add.
Text& LabelOf(Button& button) {
    return button.Object().FindDescendant("label")->Require<Text>();
}

}  // namespace volleyn::Kit
