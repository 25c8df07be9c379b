/*
 * Builds the bar of the running game as a tree of UI nodes and hands MainMenu the pieces that it
 * needs to reach later. The gauge, counters and side buttons hang below menu.topTrans, so moving
 * that one node moves them together, while the item buttons and the step counter hang from the
 * menu's own object and stay where they are. The two slide animations work on topTrans, so the top
 * has to be built before them. The texts start empty and the gauge starts at zero.
 */
#include "scenes/ui/MenuBar.h"

#include "platform/math/Ease.h"
#include "platform/scene/Animator.h"
#include "scenes/ui/EconomyUi.h"
#include "scenes/ui/Kit.h"
#include "scenes/ui/Motion.h"
#include "screens/economy/MoneyPanel.h"
#include "screens/menu/GameObjContainer.h"
#include "screens/menu/MainMenu.h"

namespace volleyn {
namespace {

using namespace Kit;

// From the middle of the screen's top edge.
constexpr float kColumn = 372;
// A side button is 105 wide with its rim, so it reaches 474 + 52.5 = 526.5 from the middle. A
// counter reaches 372 + 150 = 522.
constexpr float kSideColumn = 474;
constexpr float kFirstRow = -120;
// The rows are 84 apart, which leaves 12 between counters that are 72 high.
constexpr float kSecondRow = -204;
constexpr Vec2 kCounterSize{300, 72};

constexpr float kSlideTime = 0.4f;
// It has to be more than the depth of the top. The rim of skinBtn ends lowest, at -520 - 52.5 =
// -572.5, so a shift of 640 leaves it 67.5 above the edge.
constexpr float kSlideDistance = 640;

void AddGauge(MainMenu& menu, GameObject& top) {
    // The menu bar hangs the marker about 45 below the gauge's origin, so that is where the bar lies.
    constexpr Vec2 kBar{0, -45};
    GameObject& gauge = Node(top, "gauge", {{-14, -2}});
    gauge.SetLocalScale(0.92f);
    CounterPlate(gauge, "track", {kBar, {1076, 44}});
    // The groove has the same place and picture as the fill that follows, so it shows through
    // wherever the fill has not reached.
    Icon(gauge, "groove", "Gauge", {kBar, {1060, 28}}, Rgb(0x000030, 0.35f));
    menu.failProgressImage = Icon(gauge, "failProgressImage", "Gauge", {kBar, {1060, 28}});
    menu.failProgressImage->fillAmount = 0;
    // The fill ends 530 to the right of the bar's centre, so a mark at 540 sits just past a full
    // gauge.
    Icon(gauge, "limit", "Icon/Warning", Square(kBar + Vec2(540, 2), 72));
    menu.dropItemObj = Icon(gauge, "dropItemObj", "DropMarker", Square({}, 80)).Object();
    Motion::Pulse(*menu.dropItemObj, 1, 0.07f);
}

void AddLevel(MainMenu& menu, GameObject& top) {
    GameObject& bar = CounterPlate(top, "level", {{-kColumn + 20, kFirstRow}, {260, 52}}).Object();
    menu.expProgress = Icon(bar, "expProgress", "ExpBar", {{16, 0}, {208, 32}});
    // The badge covers the left 22 of the experience bar: it reaches -120 + 54 = -66, and the bar
    // begins at 16 - 104 = -88.
    menu.userLevelIcon = Icon(bar, "userLevelIcon", {}, Square({-120, 0}, 108));
    menu.userLevelText = Headline(menu.userLevelIcon->Object(), "userLevelText", "", {{0, 4}, {72, 70}}, 50);
}

void AddScore(MainMenu& menu, GameObject& top) {
    GameObject& plate = CounterPlate(top, "score", {{-kColumn, -238}, {300, 112}}, 36).Object();
    menu.curScoreText = Label(plate, "curScoreText", "", {{0, 20}, {268, 76}}, 60, kWhite);
    menu.bestScoreText = Label(plate, "bestScoreText", "", {{0, -31}, {268, 42}}, 29, Palette::kSunshine);
}

void AddGold(MainMenu& menu, GameObject& top) {
    const Counter gold = AddCounter(top, "gameGold", "Icon/Coin", {{kColumn, kFirstRow}, kCounterSize});
    menu.coinFlight.targetPos = gold.icon;
    menu.gameGoldText = gold.text;

    // The start and the coin hang from the menu's object, so the slide of the top does not carry
    // them. The target is the counter's icon, which does move with it.
    menu.coinFlight.startPos = Node(menu.Object(), "startPos");
    menu.coinFlight.cloneGold =
        menu.Object().AddChild("cloneGold", [](GameObject& coin) { Picture(Put(coin, Square({}, 110)), "Icon/Coin"); });
    menu.coinFlight.cloneGold->SetActive(false);
}

/// The cash-out button lies on the money bar's cash button, and comes and goes with it.
void AddCash(MainMenu& menu, GameObject& top) {
    GameObject& bar = Put(top.AddChild("moneyPanel", BuildMoneyBar), {{kColumn, kSecondRow}});
    // The area has the same size as cashBtn and is its child, so it covers that button exactly.
    // BuildMoneyBar has to have added the MoneyPanel by now, or there is no cashBtn to hang it on.
    menu.cashOutBtn = TouchArea(bar.Require<MoneyPanel>().cashBtn->Object(), "cashOutBtn", {.size = kCounterSize});
}

Button& SideButton(GameObject& top, std::string name, std::string_view icon, Vec2 at, Tone tone) {
    Button& button = RoundButton(top, std::move(name), icon, Square(at, 94), tone);
    // The rim is 105 across around a button of 94, so 5.5 shows on each side. As first sibling it
    // lies behind the button's other children instead of over them.
    Plate(button.Object(), "rim", {{}, button.Object().Rect().Size() + 11.0f}, kWhite).Object().SetAsFirstSibling();
    return button;
}

void AddTop(MainMenu& menu, Tone buttons) {
    menu.topTrans = Node(menu.Object(), "topTrans", {.anchor = kTop});
    menu.topBG = Node(*menu.topTrans, "topBG").Rect().SetPivot(kTop).Object();
    menu.topBG2 = Node(*menu.topBG, "topBG2", {.anchor = kTop});

    GameObject& top = *menu.topBG2;
    AddGauge(menu, top);
    AddLevel(menu, top);
    AddScore(menu, top);
    AddGold(menu, top);
    AddCash(menu, top);
    menu.homeBtn = SideButton(top, "homeBtn", "Icon/Home", {-kSideColumn, -392}, buttons);
    menu.settingBtn = SideButton(top, "settingBtn", "Icon/Gear", {kSideColumn, -392}, buttons);
    menu.skinBtn = SideButton(top, "skinBtn", "Icon/Shirt", {kSideColumn, -520}, buttons);
}

Button& ItemButton(GameObject& parent, std::string name, std::string_view art, Vec2 corner) {
    // The offset points inwards from the corner, so x changes its sign between left and right.
    const Vec2 at{corner == kBottomLeft ? 130 : -130, 132};
    Button& button = BlankButton(parent, std::move(name), {at, {180, 198}, corner}, Palette::kSand);
    GameObject& face = FaceOf(button);
    Icon(face, "icon", art, Square({}, 148));

    GameObject& rim = Plate(face, "stock", Square({68, 62}, 76), kWhite).Object();
    Plate(rim, "bubble", Square({}, 64), Palette::kGreen.edge);
    Text& count = Label(rim, "count", "", Square({}, 60), 44, kWhite);
    // At 66 the badge is wider than the bubble of 64 and is added after the number, so it hides
    // both while it is shown.
    GameObject& badge = Plate(rim, "badge", Square({}, 66), Palette::kOrange.face).Object();
    Icon(badge, "icon", "Icon/Play", Square({1, 0}, 38));
    // The list tells its entries apart by position alone: the badge is 0 and the count is 1.
    button.Object().Add<GameObjContainer>().GameObjList = {badge, count.Object()};
    return button;
}

void AddBottom(MainMenu& menu) {
    GameObject& bar = menu.Object();
    menu.item1Btn = ItemButton(bar, "item1Btn", "Item/Rainbow", kBottomLeft);
    menu.item2Btn = ItemButton(bar, "item2Btn", "Item/Hammer", kBottomRight);
    // This has the same corner as item2Btn and so the same place. If both are shown, this one lies
    // in front.
    menu.item3Btn = ItemButton(bar, "item3Btn", "Item/BlackHole", kBottomRight);

    GameObject& steps = CounterPlate(bar, "steps", {{0, 62}, {190, 60}, kBottom}).Object();
    Icon(steps, "icon", "Icon/Launch", Square({-72, 0}, 64));
    menu.stepText = Label(steps, "stepText", "", {{24, 0}, {110, 56}}, 40, kWhite);
    menu.nextStepTimeText = Headline(steps, "nextStepTimeText", "", {{0, 58}, {320, 48}}, 32);
}

void AddSlides(MainMenu& menu) {
    // It copies topTrans as it is now, so the node must already exist. At 0 the top is in its
    // place, and at 1 it is 640 higher.
    const auto slide = [top = menu.topTrans](float away) {
        top->Rect().SetAnchoredPosition({0, kSlideDistance * away});
    };
    // One pose undoes the other: this one takes the shift from 1 to 0, slowing as it lands, and
    // the next takes it from 0 to 1, gaining speed as it leaves.
    const auto in = [slide](float time) { slide(1 - Ease::Out(time / kSlideTime)); };
    const auto out = [slide](float time) { slide(Ease::In(time / kSlideTime)); };
    menu.Object()
        .Add<Animator>()
        .AddState("MainMenu", {.duration = kSlideTime, .pose = in})
        .AddState("MainMenu2", {.duration = kSlideTime, .pose = out})
        .SetEnabled(false);
}

}  // namespace

void AddMenuBar(MainMenu& menu, Tone buttons) {
    AddTop(menu, buttons);
    AddBottom(menu);
    AddSlides(menu);
}

}  // namespace volleyn
