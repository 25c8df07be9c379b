/*
 * Builds the pop-ups for a new level, a lost game and a won game. The level-up card holds two
 * views in one place, a plain one and one with a reward, and LevelUpPanel gets both along with
 * their texts and pictures. Over that card lies a sheet that takes a tap anywhere, and its hint
 * fades in after a delay. The other two pop-ups are plain cards whose panels receive their buttons
 * and, for a lost game, the score texts.
 */
#include "platform/math/Ease.h"
#include "platform/scene/Animator.h"
#include "scenes/ui/AdvertOffer.h"
#include "scenes/ui/Panels.h"
#include "scenes/ui/SpriteSheets.h"
#include "screens/panels/FailedPanel.h"
#include "screens/panels/GameWinPanel.h"
#include "screens/panels/LevelUpPanel.h"

namespace volleyn {
namespace {

using namespace Kit;

constexpr float kFadeTime = 0.3f;
// On the level-up card.
constexpr Vec2 kPrize{0, 40};
constexpr Place kCaption{{0, -304}, {740, 130}};

/// Returns the number on the medal.
Text& Medal(GameObject& parent, std::string name, Vec2 at, float scale) {
    // Picture, number box and letter size shrink by the same scale, so the number keeps its place
    // on the medal. At 0.42 the picture is about 176 by 193.
    GameObject& medal = Icon(parent, "medal", "Medal", {at, Vec2(420, 460) * scale}).Object();
    const Place face{Vec2(0, 34) * scale, Vec2(200, 180) * scale};
    return Headline(medal, std::move(name), "", face, static_cast<int>(150 * scale));
}

void AddPlainView(LevelUpPanel& panel, GameObject& card) {
    GameObject& view = Node(card, "adPart");
    // This view and rewardPart share the card's middle, so one has to be hidden while the other is
    // shown.
    panel.adPart = view;
    panel.lvText = Medal(Showcase(view, kPrize), "lvText", {0, -6}, 1);
    Label(view, "text", Word::KeepMerging, kCaption, 58);
}

void AddRewardView(LevelUpPanel& panel, GameObject& card) {
    GameObject& view = Node(card, "rewardPart");
    panel.rewardPart = view;
    GameObject& showcase = Showcase(view, kPrize);
    Headline(showcase, "text", Word::YourReward, {{0, 190}, {440, 90}}, 56, Palette::kPurple.edge);
    panel.lvText2 = Medal(showcase, "lvText2", {-318, 160}, 0.42f);

    // Each reward and its caption are shown and hidden as one.
    const Vec2 reward = kPrize + Vec2(0, -40);
    panel.rewardImage = Icon(view, "rewardImage", {}, Square(reward, 320));
    panel.rewardSpr = PassiveItemIcons();
    // The caption is a child of the picture, so the picture's place is taken off. With the reward
    // at (0, 0) that gives (0, -304), and the caption lands on kCaption.
    Label(panel.rewardImage->Object(), "text", Word::PowerUp, {kCaption.at - reward, kCaption.size}, 54);
    panel.rewardGoldText = Label(view, "rewardGoldText", "", kCaption, 100, Palette::kOrange.edge);
    // Here the picture is the child, so the sum is reversed: (0, 304) from the caption leads back
    // to the reward's place.
    Icon(panel.rewardGoldText->Object(), "coins", "Coins", {reward - kCaption.at, {440, 330}});
}

/// A tap anywhere leaves, and the hint appears when it does.
void AddTapToContinue(LevelUpPanel& panel) {
    GameObject& sheet = Sheet(panel.Object(), "tapClick");
    panel.tapClick = sheet;
    panel.closeBtn = TouchArea(sheet, "closeBtn", {});
    // The area was made without a size, so it is stretched to fill the sheet.
    panel.closeBtn->Object().Rect().Stretch();

    Text& hint = Label(sheet, "text", Word::TapToContinue, {{0, -420}, {900, 90}}, 54, kWhite);
    constexpr float kShown = LevelUpPanel::kArmingTime + kFadeTime;
    // The hint stays invisible until kArmingTime and reaches full strength 0.3 seconds later.
    const auto pose = [&hint](float time) { hint.SetAlpha(Ease::Phase(time, LevelUpPanel::kArmingTime, kShown)); };
    sheet.Add<Animator>().AddState("Appear", {.duration = kShown, .pose = pose});
    // The pulse runs on the hint and the fade on the sheet. One sets the scale and the other the
    // alpha, so they do not disturb each other.
    Motion::Pulse(hint.Object(), 1.6f, 0.03f);
}

}  // namespace

void BuildLevelUpPanel(GameObject& object) {
    GameObject& card = Popup(object, Word::LevelUp, {860, 820}, Palette::kPurple);
    // Raising the card makes room for the buttons under it. Its lower edge is 410 below its
    // centre, and the first button begins at -540 + 80 = -460.
    card.Rect().SetAnchoredPosition({0, 110});
    auto& panel = object.Add<LevelUpPanel>();
    AddPlainView(panel, card);
    AddRewardView(panel, card);
    panel.collectADBtn = AdvertButton(card, "collectADBtn", Word::CollectTriple, {{0, -540}, {660, 160}});
    panel.collectBtn = PillButton(card, "collectBtn", Word::Collect, {{0, -710}, {480, 130}});
    // The sheet is added last so that it lies over the card. While it is active it also covers the
    // two collect buttons.
    AddTapToContinue(panel);
}

void BuildFailedPanel(GameObject& object) {
    GameObject& card = Popup(object, Word::GameOver, {880, 1060}, Palette::kRed);
    card.Rect().SetAnchoredPosition({0, 60});
    Icon(card, "picture", "Pile", {{0, 286}, {520, 270}});

    auto& panel = object.Add<FailedPanel>();
    GameObject& board = Plate(card, "scores", {{0, -24}, {740, 300}}, Palette::kWell, 48).Object();
    Label(board, "label", Word::Score, {{0, 104}, {660, 60}}, 42, Palette::kSoftInk);
    panel.curScore = Label(board, "curScore", "", {{0, 22}, {660, 140}}, 112);
    GameObject& best = Plate(board, "best", {{0, -90}, {400, 72}}, Palette::kCream).Object();
    Icon(best, "crown", "Icon/Crown", Square({-154, 2}, 62));
    panel.bestScore = Label(best, "bestScore", "", {{0, 0}, {230, 64}}, 46, Palette::kOrange.edge);

    Label(card, "text", Word::AboutRevive, {{0, -236}, {760, 70}}, 40, Palette::kSoftInk);
    // The offer takes the panel, so the component has to be added before this call.
    AddAdvertOffer(panel, card, Word::Revive, {{0, -374}, {620, 164}});
    // This button stands outside the card, which ends 530 below its centre, while the button
    // begins at -650 + 65 = -585.
    panel.thanksBtn =
        PillButton(card, "thanksBtn", Word::NewGame, {{0, -650}, {520, 130}}, Palette::kBlue, "Icon/Restart");
}

void BuildGameWinPanel(GameObject& object) {
    GameObject& card = Popup(object, Word::YouWin, {880, 1040}, Palette::kOrange);
    Icon(Showcase(card, {0, 150}), "picture", "Trophy", Square({}, 420));
    Paragraph(card, "text", Word::AboutWin, {{0, -202}, {760, 124}}, 46);
    // Green marks the way on here, where there is no offer beside it. The lost game has the same
    // button in blue.
    object.Add<GameWinPanel>().restartBtn =
        PillButton(card, "restartBtn", Word::NewGame, {{0, -378}, {620, 156}}, Palette::kGreen, "Icon/Restart");
}

}  // namespace volleyn
