/*
 * Builds the skin shop: a stage that displays a skin, a grid of tiles, a row of buy and advert
 * buttons, and a page for a newly won skin. Each helper adds its part to the card and stores
 * references in SkinPanel, which picks what to show. States of one thing are separate objects
 * stacked on the same spot, to be switched rather than redrawn. The coin flight is put together
 * from two places: AddStage gives its target, AddAdvertButtons its start and the coin to copy. The
 * shared font size comes after the buttons, since it needs their captions.
 */
#include "platform/ui/FontSizeGroup.h"
#include "scenes/ui/DisplayBox.h"
#include "scenes/ui/EconomyUi.h"
#include "scenes/ui/Kit.h"
#include "scenes/ui/Motion.h"
#include "screens/menu/GameObjContainer.h"
#include "screens/skins/SkinPanel.h"

namespace volleyn {
namespace {

using namespace Kit;

constexpr int kColumns = 3;
constexpr float kTileSide = 264;
// Leaves a gap of 298 - 264 = 34 between tiles, into which the rims and the badge may reach.
constexpr float kTilePitch = 298;
constexpr float kTileRadius = 48;

// The two places mirror each other. With centres 440 apart and a width of 420, a gap of 20 remains
// between them.
constexpr Place kBuyButton{{-220, 146}, {420, 180}, kBottom};
constexpr Place kAdvertButton{{220, 146}, {420, 180}, kBottom};
constexpr Place kOfferCaption{{0, 42}, {290, 60}};
constexpr int kCaptionSize = 42;
constexpr Color kDisabledInk = Rgb(0x4A536B);

void AddStage(GameObject& card, SkinPanel& panel) {
    // The first picture is the one that bg starts with, the second is its space counterpart.
    panel.bgSpr = {Art("Shop/Stage"), Art("Shop/StageSpace")};
    panel.bg = Icon(card, "bg", "Shop/Stage", {{0, -360}, {860, 500}, kTop});
    GameObject& stage = panel.bg->Object();
    Rays(stage, "rays", Square({0, 20}, 460), WithAlpha(kWhite, 0.5f));
    AddDisplayBox(panel, Node(stage, "display", Square({0, 38}, 430)));

    const Counter gold = AddCounter(stage, "gameGold", "Icon/Coin", {{152, -60}, {240, 68}, kTopLeft});
    panel.coinFlight.targetPos = gold.icon;
    panel.gameGoldText = gold.text;
}

void AddTile(GameObject& root, int skinID, Asset<Sprite> icon) {
    // Columns run from -1 to 1, and the first two rows lie half a pitch above and below the root.
    // Skin 0 is at (-298, 149), skin 4 at (0, -149). A third row would need another offset to keep
    // the grid centred.
    const Vec2 cell{skinID % kColumns - 1, 0.5f - static_cast<float>(skinID / kColumns)};
    GameObject& item = TouchArea(root, fmt::format("skin{}", skinID), Square(cell * kTilePitch, kTileSide)).Object();
    Plate(item, "plate", Square({}, kTileSide), Palette::kWell, kTileRadius);

    GameObject& highlight = Plate(item, "highlight", Square({}, kTileSide), Rgb(0xFFB92E), kTileRadius).Object();
    Icon(highlight, "rays", "Rays", Square({}, kTileSide));
    Icon(highlight, "rim", "Shop/Rim", Square({}, kTileSide + 6), Palette::kSunshine);

    GameObject& inUse = Node(item, "inUse");
    // This rim stands 10 beyond the tile on each side, while that of the highlight stands 3 beyond
    // it.
    Icon(inUse, "rim", "Shop/Rim", Square({}, kTileSide + 20), Palette::kGreen.face);
    // Hangs over the tile's lower right corner: its right edge is at 108 + 40 = 148, the tile's at
    // 132.
    GameObject& badge = Plate(inUse, "badge", Square({108, -106}, 80), Palette::kGreen.edge).Object();
    Plate(badge, "face", Square({}, 68), Palette::kGreen.face);
    Icon(badge, "check", "Icon/Check", Square({}, 46));

    GameObject& lock = Node(item, "lock");
    Icon(lock, "shape", {}, Square({}, 214)).sprite = Resources::Load<Sprite>("Skins/locked");
    Icon(lock, "padlock", "Icon/Lock", Square({0, 2}, 96));

    // The panel sets it again when it starts, but from here it is made ready before the panel is first shown.
    Image& shown = Icon(item, "icon", {}, Square({}, 214));
    shown.sprite = std::move(icon);
    // The list holds no labels, so keep the order: lock, highlight, inUse, icon.
    item.Add<GameObjContainer>().GameObjList = {lock, highlight, inUse, shown.Object()};
}

/// Puts an amount of gold on the lower half of a pill, and returns its text.
Text& AddAmount(Button& pill, std::string name, std::string_view icon = {}) {
    GameObject& face = FaceOf(pill);
    // Moves coin and amount to the right to make room for the icon. Without one they sit at -68
    // and 48, with one at -28 and 88.
    const float shift = icon.empty() ? 0 : 40;
    if (!icon.empty()) Icon(face, "icon", icon, Square({-108, -26}, 72));
    Icon(face, "coin", "Icon/Coin", Square({shift - 68, -26}, 64));
    return PillText(pill, std::move(name), "", {{shift + 48, -26}, {150, 76}}, 60);
}

// The three buttons share one place, so a single one is meant to show at a time. Which one is left
// to the panel.
void AddBuyButtons(GameObject& card, SkinPanel& panel) {
    panel.buyBtn = BlankButton(card, "buyBtn", kBuyButton, Palette::kGreen);
    PillText(*panel.buyBtn, "label", Word::RandomSkin, kOfferCaption, kCaptionSize);
    panel.priceText = AddAmount(*panel.buyBtn, "priceText");

    Button& grey = BlankButton(card, "greyBuyBtn", kBuyButton, Palette::kGrey);
    grey.interactable = false;
    // Kept as an object, not as a Button, which is why BuildSkinPanel has to ask it for its Button
    // to reach the caption.
    panel.greyBuyBtn = grey.Object();
    Label(FaceOf(grey), "label", Word::RandomSkin, kOfferCaption, kCaptionSize, kDisabledInk);
    panel.priceText2 = AddAmount(grey, "priceText2");

    panel.finishBtn = BlankButton(card, "finishBtn", kBuyButton, Palette::kPurple);
    Icon(FaceOf(*panel.finishBtn), "icon", "Icon/Crown", Square({0, 34}, 80));
    PillText(*panel.finishBtn, "label", Word::AllSkinsOwned, {{0, -32}, {340, 56}}, kCaptionSize);
}

void AddAdvertButtons(GameObject& card, SkinPanel& panel) {
    panel.adBtn = BlankButton(card, "adBtn", kAdvertButton, Palette::kOrange);
    PillText(*panel.adBtn, "label", Word::FreeGold, kOfferCaption, kCaptionSize);
    panel.rewardText = AddAmount(*panel.adBtn, "rewardText", "Icon/Advert");

    panel.greyAdBtn = BlankButton(card, "greyAdBtn", kAdvertButton, Palette::kGrey);
    panel.greyAdBtn->interactable = false;
    panel.rewardText2 = AddAmount(*panel.greyAdBtn, "rewardText2", "Icon/Advert");
    // The countdown stands where the other buttons have their caption, so this button gets no
    // label, and the text itself joins the font size group.
    panel.cdTimeText = Label(FaceOf(*panel.greyAdBtn), "cdTimeText", "", kOfferCaption, kCaptionSize, kDisabledInk);

    // An empty node at the advert button's place, so the coins set out from where the player
    // tapped.
    panel.coinFlight.startPos = Node(card, "startPos", kAdvertButton);
    panel.coinFlight.cloneGold = card.AddChild("cloneGold", [](GameObject& coin) {
        Picture(Put(coin, Square({}, 84)), "Icon/Coin");
        // The pattern itself stays hidden.
        coin.SetActive(false);
    });
}

// The page is a child of the panel's object, not of the shop's card, and is added after the card
// so that it lies over it.
void AddResultPage(GameObject& object, SkinPanel& panel) {
    panel.unlockPage = object.AddChild("unlockPage");
    GameObject& card = Popup(*panel.unlockPage, Word::NewSkin, {860, 880}, Palette::kOrange);
    panel.getIcon = Icon(Showcase(card, {0, 70}), "getIcon", {}, Square({}, 400));
    Motion::Pulse(panel.getIcon->Object(), 1.6f, 0.03f);
    panel.getButton = PillButton(card, "getButton", Word::WearIt, {{0, 130}, {480, 140}, kBottom});
}

}  // namespace

void BuildSkinPanel(GameObject& object) {
    GameObject& card = Popup(object, Word::Skins, {960, 1510}, Palette::kPurple);
    auto& panel = object.Add<SkinPanel>();
    panel.frameBg = card.FindChild("frame")->Require<Image>();
    // The lookup above needs the name that Popup gave, so the new name must come after it.
    panel.frameBg->Object().name = "frameBg";
    // The popup's own sprite is kept as the first entry, so the normal look can be put back after
    // the space one.
    panel.frameSpr = {panel.frameBg->sprite, Art("Shop/CardSpace")};
    panel.closeBtn = CloseButton(card);
    AddStage(card, panel);

    panel.itemRoot = Node(card, "itemRoot", {{0, -928}, {}, kTop});
    for (int id = 0; id < SkinPanel::kSkinCount; ++id) {
        panel.iconSprList[id] = Resources::Load<Sprite>(fmt::format("Skins/icon{}", id));
        AddTile(*panel.itemRoot, id, panel.iconSprList[id]);
    }
    // Both calls must come before the font size group, which follows the references they set.
    AddBuyButtons(card, panel);
    AddAdvertButtons(card, panel);
    // The captions of the two buttons side by side, in each of their states.
    card.Add<FontSizeGroup>().texts = {LabelOf(*panel.buyBtn), LabelOf(panel.greyBuyBtn->Require<Button>()),
                                       LabelOf(*panel.finishBtn), LabelOf(*panel.adBtn), panel.cdTimeText};
    AddResultPage(object, panel);
}

}  // namespace volleyn
