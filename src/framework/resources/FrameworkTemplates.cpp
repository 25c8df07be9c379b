/*
 * Builds the framework's general dialog and its scene switcher in code instead of from files.
 * AddFrameworkTemplates registers one builder function for each path, and each builder fills the
 * object it is given with children, pictures and components. Small helpers place a node by its
 * offset and size, and a picture takes its size from its sprite.
 */
#include "framework/resources/FrameworkTemplates.h"

#include "core/util/Defs.h"
#include "framework/layers/GeneralDialog.h"
#include "framework/widgets/TextHolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"

namespace volleyn {
namespace {

constexpr int kOverEveryLayer = 30'000;
constexpr Color kVeil = Rgb(0x0A0F2C, 0.74f);
constexpr Color kInk = Rgb(0x5B3A29);
constexpr Color kRibbonEdge = Rgb(0x1F5CC2);

/// Sets its active children side by side, about its middle.
class ButtonRow : public LayoutGroup {
    static constexpr float kGap = 40;

    LayoutSizes Measure(int) override { return {}; }

    void Place(int axis, const LayoutSizes&) override {
        // The pass for axis 0 sets both coordinates, so the other one has nothing left to do.
        if (axis != 0) return;
        // Starts one gap short, because n children have n - 1 gaps between them. Two children 200
        // wide give -40 + 240 + 240 = 440, so they start at -220 and their centres are at -120 and
        // 120.
        float width = -kGap;
        for (const auto& child : Children()) width += child->Size().x + kGap;
        for (float left = -width / 2; const auto& child : Children()) {
            child->SetAnchoredPosition({left + child->Size().x / 2, 0});
            left += child->Size().x + kGap;
        }
    }
};

Asset<Sprite> DialogArt(std::string_view name) {
    return Resources::Load<Sprite>(fmt::format("{}{}", ResourceDef::GENERAL_DIALOG, name));
}

GameObject& AddNode(GameObject& parent, std::string_view name, float y, Vec2 size) {
    return parent.AddChild(std::string(name)).Rect().SetSizeDelta(size).SetAnchoredPosition({0, y}).Object();
}

// The name serves both as the file of the art and as the name of the child, so the two cannot be
// changed apart.
GameObject& AddPicture(GameObject& parent, std::string_view name, float y) {
    const Asset<Sprite> sprite = DialogArt(name);
    GameObject& picture = AddNode(parent, name, y, sprite->Size());
    picture.Add<Image>().sprite = sprite;
    return picture;
}

Text& AddTitle(GameObject& card) {
    // The title is a child of the ribbon, so it moves with it, and its offset of 12 counts from
    // the ribbon and not from the card.
    auto& title = AddNode(AddPicture(card, "ribbon", 300), "title", 12, {520, 100}).Add<Text>();
    title.style = {.fontSize = 72, .wrap = false, .minFontSize = 36};
    title.outline = {kRibbonEdge, 6};
    title.shadow = {kRibbonEdge, {0, -4}};
    title.SetText("Notice");
    return title;
}

void BuildGeneralDialog(GameObject& object) {
    auto& dialog = object.Rect().Stretch().Object().Add<GeneralDialog>();
    dialog.m_ButtonNegativeBg = DialogArt(GeneralDialog::BUTTON_NEGATIVE);
    dialog.m_ButtonPositiveBg = DialogArt(GeneralDialog::BUTTON_POSITIVE);
    // The order in which the children are added decides what covers what: first the veil, then the
    // mask, then the card.
    object.AddChild("veil").Rect().Stretch().Object().Add<Image>().color = kVeil;
    object.AddChild("mask").Rect().Stretch();  // So that the masks of AddMask lie behind the card.

    GameObject& card = AddPicture(object, "card", 0);
    // The holder sits on the root, so the title can be reached without knowing where in the card
    // it lies.
    object.Add<TextHolder>().text = AddTitle(card);
    auto& content = AddNode(card, "content", 66, {700, 270}).Add<Text>();
    content.style = {.fontSize = 56, .minFontSize = 28};
    content.color = kInk;

    GameObject& buttons = AddNode(card, "buttons", -168, {700, 150});
    buttons.Add<ButtonRow>();
    // The negative button comes first and so stands on the left. ButtonRow overrides the positions
    // given here and centres a button that is left active alone.
    for (const std::string_view name : {GeneralDialog::BUTTON_NEGATIVE, GeneralDialog::BUTTON_POSITIVE}) {
        AddPicture(buttons, name, 0).tag = TagDef::TAG_NGUI_BUTTON;
    }
}

void BuildSceneSwitcher(GameObject& object) {
    object.Add<Canvas>().sortingOrder = kOverEveryLayer;
    object.AddChild("mask").Rect().Stretch().Object().Add<Image>();
}

}  // namespace

// Registration uses this function too, so the path that callers ask for and the one the template
// lies at stay the same.
std::string SceneSwitcherPath() {
    return fmt::format("{}{}", ResourceDef::COMMON_DIR, SCENE_SWITCHER);
}

void AddFrameworkTemplates() {
    static Static<bool> added;
    // The flag is set before the templates are added, so a further call returns at once.
    if (std::exchange(added.Value(), true)) return;
    Resources::AddTemplate(std::string(kGeneralDialog), BuildGeneralDialog);
    Resources::AddTemplate(SceneSwitcherPath(), BuildSceneSwitcher);
}

}  // namespace volleyn
