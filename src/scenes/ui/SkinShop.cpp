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
constexpr float kItemSide = 264;
constexpr float kItemPitch = 298;
constexpr float kItemRadius = 48;

constexpr Place kBuyButton{{-220, 146}, {420, 180}, kBottom};
constexpr Place kAdvertButton{{220, 146}, {420, 180}, kBottom};

void AddStage(GameObject& card, SkinPanel& panel) {
    panel.bgSpr = {Art("Shop/Stage"), Art("Shop/StageSpace")};
    panel.bg = Icon(card, "bg", "Shop/Stage", {{0, -360}, {860, 500}, kTop});
    GameObject& stage = panel.bg->Object();
    Rays(stage, "rays", Square({0, 20}, 460), WithAlpha(kWhite, 0.5f));
    AddDisplayBox(panel, Node(stage, "display", Square({0, 22}, 440)));

    GameObject& counter = CounterPlate(stage, "gold", {{146, -58}, {236, 68}, kTopLeft}).Object();
    panel.coinFlight.targetPos = Icon(counter, "targetPos", "Icon/Coin", Square({-88, 0}, 78)).Object();
    panel.gameGoldText = Label(counter, "gameGoldText", "", {{30, 0}, {146, 60}}, 42, kWhite);
}

void AddItem(GameObject& root, int skinID) {
    const Vec2 cell{skinID % kColumns - 1, 0.5f - static_cast<float>(skinID / kColumns)};
    GameObject& item = TouchArea(root, fmt::format("skin{}", skinID), Square(cell * kItemPitch, kItemSide)).Object();
    Plate(item, "plate", Square({}, kItemSide), Palette::kWell, kItemRadius);

    GameObject& highlight = Plate(item, "highlight", Square({}, kItemSide), Rgb(0xFFE27A), kItemRadius).Object();
    Icon(highlight, "glow", "Glow", Square({}, kItemSide));

    GameObject& inUse = Node(item, "inUse");
    Icon(inUse, "rim", "Shop/Rim", Square({}, kItemSide + 20), Palette::kGreen.face);
    GameObject& badge = Plate(inUse, "badge", Square({108, -106}, 80), Palette::kGreen.edge).Object();
    Plate(badge, "face", Square({}, 68), Palette::kGreen.face);
    Icon(badge, "check", "Icon/Check", Square({}, 46));

    GameObject& lock = Node(item, "lock");
    Icon(lock, "shape", {}, Square({}, 214)).sprite = Resources::Load<Sprite>("Skins/locked");
    Icon(lock, "padlock", "Icon/Lock", Square({0, 2}, 96));

    item.Add<GameObjContainer>().GameObjList = {lock, highlight, inUse,
                                                Icon(item, "icon", {}, Square({}, 214)).Object()};
}

/// Puts a caption and an amount of gold on a pill, and returns the amount's text.
Text& AddOffer(Button& pill, std::string name, Caption caption, Tone tone, std::string_view icon = {}) {
    GameObject& face = FaceOf(pill);
    Headline(face, "label", std::move(caption), {{0, 40}, {310, 56}}, 38, tone.edge);
    const float shift = icon.empty() ? 0 : 40;
    if (!icon.empty()) Icon(face, "icon", icon, Square({-108, -26}, 72));
    Icon(face, "coin", "Icon/Coin", Square({shift - 68, -26}, 64));
    return Headline(face, std::move(name), "", {{shift + 44, -26}, {150, 76}}, 60, tone.edge);
}

void AddBuyButtons(GameObject& card, SkinPanel& panel) {
    panel.buyBtn = BlankButton(card, "buyBtn", kBuyButton, Palette::kGreen);
    panel.priceText = AddOffer(*panel.buyBtn, "priceText", Word::RandomSkin, Palette::kGreen);

    Button& grey = BlankButton(card, "greyBuyBtn", kBuyButton, Palette::kGrey);
    grey.interactable = false;
    panel.greyBuyBtn = grey.Object();
    panel.priceText2 = AddOffer(grey, "priceText2", Word::RandomSkin, Palette::kGrey);

    panel.finishBtn = BlankButton(card, "finishBtn", kBuyButton, Palette::kPurple);
    GameObject& face = FaceOf(*panel.finishBtn);
    Icon(face, "icon", "Icon/Crown", Square({0, 34}, 80));
    Headline(face, "label", Word::AllSkinsOwned, {{0, -32}, {340, 56}}, 40, Palette::kPurple.edge);
}

void AddAdvertButtons(GameObject& card, SkinPanel& panel) {
    panel.adBtn = BlankButton(card, "adBtn", kAdvertButton, Palette::kOrange);
    panel.rewardText = AddOffer(*panel.adBtn, "rewardText", Word::FreeGold, Palette::kOrange, "Icon/Advert");

    panel.greyAdBtn = BlankButton(card, "greyAdBtn", kAdvertButton, Palette::kGrey);
    panel.greyAdBtn->interactable = false;
    panel.rewardText2 = AddOffer(*panel.greyAdBtn, "rewardText2", "", Palette::kGrey, "Icon/Advert");
    panel.cdTimeText = FaceOf(*panel.greyAdBtn).FindChild("label")->Require<Text>();
    panel.cdTimeText->Object().name = "cdTimeText";

    panel.coinFlight.startPos = Node(card, "startPos", kAdvertButton);
    panel.coinFlight.cloneGold = card.AddChild("cloneGold", [](GameObject& coin) {
        Picture(Put(coin, Square({}, 84)), "Icon/Coin");
        coin.SetActive(false);
    });
}

void AddResultPage(GameObject& object, SkinPanel& panel) {
    panel.unlockPage = object.AddChild("unlockPage");
    GameObject& card = Popup(*panel.unlockPage, Word::NewSkin, {820, 900}, Palette::kOrange);
    Rays(card, "rays", Square({0, 50}, 720));
    Icon(card, "confetti", "Confetti", {{0, 90}, {760, 440}}).preserveAspect = true;
    panel.getIcon = Icon(card, "getIcon", {}, Square({0, 56}, 400));
    Motion::Pulse(panel.getIcon->Object(), 1.6f, 0.03f);
    panel.getButton = PillButton(card, "getButton", Word::WearIt, {{0, 130}, {480, 140}, kBottom});
}

}  // namespace

void BuildSkinPanel(GameObject& object) {
    GameObject& card = Popup(object, Word::Skins, {960, 1510}, Palette::kPurple);
    auto& panel = object.Add<SkinPanel>();
    panel.frameBg = card.FindChild("frame")->Require<Image>();
    panel.frameSpr = {panel.frameBg->sprite, Art("Shop/CardSpace")};
    panel.closeBtn = CloseButton(card);
    AddStage(card, panel);

    panel.itemRoot = Node(card, "itemRoot", {{0, -928}, {}, kTop});
    for (int id = 0; id < SkinPanel::kSkinCount; ++id) {
        panel.iconSprList[id] = Resources::Load<Sprite>(fmt::format("Skins/icon{}", id));
        AddItem(*panel.itemRoot, id);
    }
    AddBuyButtons(card, panel);
    AddAdvertButtons(card, panel);
    AddResultPage(object, panel);
}

}  // namespace volleyn
