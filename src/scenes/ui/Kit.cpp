/*
 * Makes the plain pieces of the interface, each by refining a simpler one: Node places a child,
 * Picture gives it an image, and Icon joins the two. Plate and Rays start from Icon, while Label
 * and Headline start from Paragraph. Since the simpler piece sets its defaults first, a refinement
 * has to change them afterwards. The references returned point into the object tree.
 */
#include "scenes/ui/Kit.h"

#include <algorithm>

#include "platform/ui/Mask.h"
#include "scenes/ui/Motion.h"
#include "screens/localisation/LanguageText.h"

namespace volleyn::Kit {
namespace {

constexpr float kDiscRadius = 64;
constexpr float kRaysPeriod = 18;
constexpr Vec2 kShowcaseSize{740, 520};

}  // namespace

Asset<Sprite> Art(std::string_view name) {
    return Resources::Load<Sprite>(fmt::format("UI/{}", name));
}

GameObject& Put(GameObject& object, Place place) {
    object.Rect().SetAnchor(place.anchor).SetSizeDelta(place.size).SetAnchoredPosition(place.at);
    return object;
}

GameObject& Node(GameObject& parent, std::string name, Place place) {
    return Put(parent.AddChild(std::move(name)), place);
}

GameObject& Sheet(GameObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Rect().Stretch().Object();
}

Image& Picture(GameObject& object, std::string_view art, Color tint) {
    auto& image = object.Add<Image>();
    // Without art the image keeps no sprite, which suits a touch area or a card whose picture is
    // set later.
    if (!art.empty()) image.sprite = Art(art);
    image.color = tint;
    // Decoration must not take the pointer from the button that it lies on.
    image.raycastTarget = false;
    return image;
}

Image& Icon(GameObject& parent, std::string name, std::string_view art, Place place, Color tint) {
    return Picture(Node(parent, std::move(name), place), art, tint);
}

Image& Plate(GameObject& parent, std::string name, Place place, Color color, float radius) {
    Image& plate = Icon(parent, std::move(name), "Disc", place, color);
    // One less than the radius, which leaves a strip of 2 in the middle of the disc to stretch.
    plate.border = Image::Border::All(kDiscRadius - 1);
    // Scales the disc's corner to the radius wanted: 48 gives 0.75. Without a radius, a plate of
    // 220 by 72 takes 36 and so 0.5625. This reads the size in the place, not the final rectangle.
    plate.borderScale = (radius > 0 ? radius : std::min(place.size.x, place.size.y) / 2) / kDiscRadius;
    return plate;
}

Image& CounterPlate(GameObject& parent, std::string name, Place place, float radius) {
    Image& plate = Plate(parent, std::move(name), place, kWhite, radius);
    plate.sprite = Art("Counter");
    return plate;
}

Text& Paragraph(GameObject& parent, std::string name, Caption caption, Place place, int size, Color color) {
    GameObject& object = Node(parent, std::move(name), place);
    auto& text = object.Add<Text>();
    // Replaces the whole style, so callers adjust single settings only after this.
    text.style = {.fontSize = size, .minFontSize = size / 2};
    text.color = color;
    // A word gets a LanguageText, which keeps it in the player's language. Otherwise the caption
    // can only be a string.
    if (const Word* word = std::get_if<Word>(&caption)) {
        object.Add<LanguageText>(*word);
    } else {
        text.SetText(std::get<std::string>(caption));
    }
    return text;
}

Text& Label(GameObject& parent, std::string name, Caption caption, Place place, int size, Color color) {
    Text& text = Paragraph(parent, std::move(name), std::move(caption), place, size, color);
    text.style.wrap = false;
    return text;
}

Text& Headline(GameObject& parent, std::string name, Caption caption, Place place, int size, Color outline) {
    Text& text = Label(parent, std::move(name), std::move(caption), place, size, kWhite);
    const float em = static_cast<float>(size);
    // Outline and shadow grow with the font: at size 68 they are about 5.8 wide and 4.1 down.
    text.outline = {outline, em * 0.085f};
    text.shadow = {outline, {0, em * -0.06f}};
    return text;
}

Counter AddCounter(GameObject& parent, const std::string& name, std::string_view art, Place place) {
    const float width = place.size.x, height = place.size.y;
    GameObject& plate = CounterPlate(parent, name, place).Object();
    // On a plate of 300 by 80 the icon is 92.8 across and centred at -116.4, so it juts 12.8 past
    // the left end.
    Image& icon = Icon(plate, "icon", art, Square({height * 0.42f - width / 2, 0}, height * 1.16f));
    // In the same example the text runs from -58.8 to 126, clear of the icon's edge at -70 and 24
    // short of the right end. The plate must be wider than 1.44 times its height.
    const Place room{{height * 0.42f, 0}, {width - height * 1.44f, height}};
    return {icon.Object(), Label(plate, name + "Text", "", room, static_cast<int>(height * 0.64f), kWhite)};
}

Image& Rays(GameObject& parent, std::string name, Place place, Color color) {
    Image& rays = Icon(parent, std::move(name), "Rays", place, color);
    Motion::Turn(rays.Object(), kRaysPeriod);
    return rays;
}

GameObject& Showcase(GameObject& parent, Vec2 at) {
    GameObject& showcase = Icon(parent, "showcase", "Showcase", {at, kShowcaseSize}).Object();
    GameObject& window = Sheet(showcase, "window");
    window.Add<Mask>();
    // The rays are a square of 740 in a window 520 high, so the mask trims 110 above and below.
    Rays(window, "rays", Square({}, kShowcaseSize.x), WithAlpha(kWhite, 0.5f));
    // The pop gets an object of its own, so that it and the confetti's bobbing do not drive the
    // same one.
    GameObject& burst = Node(window, "burst");
    Motion::Pop(burst, 0.7f);
    Motion::Bob(Icon(burst, "confetti", "Confetti", {{}, {740, 405}}).Object(), 3, 10);
    return showcase;
}

}  // namespace volleyn::Kit
