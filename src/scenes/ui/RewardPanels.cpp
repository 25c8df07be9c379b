/*
 * Builds the two prize games, the wheel with its popup and the slot machine, out of Kit parts, and
 * hands each part to the component that runs it. The helpers take a parent object, hang their
 * piece on it and return what the caller must store. BuildFreeStepPanel links panel and wheel in
 * both directions and puts the reward view on last, because later children are drawn over earlier
 * ones. BuildSlotMachine relies on the same order for its stacked plates. The motion is left to
 * SpinGame, NewColumn and the Animator states.
 */
#include "platform/scene/Animator.h"
#include "platform/ui/Mask.h"
#include "scenes/ui/AdvertOffer.h"
#include "scenes/ui/Panels.h"
#include "scenes/ui/SpriteSheets.h"
#include "screens/minigames/NewColumn.h"
#include "screens/minigames/NewSlotMachine.h"
#include "screens/minigames/SpinGame.h"
#include "screens/panels/FreeStepPanel.h"

namespace volleyn {
namespace {

using namespace Kit;

constexpr float kFlapTime = 0.15f;
constexpr float kFlapAngle = 14;

constexpr float kReelPitch = 190;
constexpr Vec2 kReelSize{216, 440};

// A pattern for one prize, with neither a sprite nor an amount yet.
void BuildPrize(GameObject& prize) {
    prize.Rect();
    Icon(prize, "icon", {}, Square({0, -26}, 76));
    Headline(prize, "amount", "", {{0, 34}, {130, 60}}, 44);
}

// Turns about a point two thirds of the way up, so that the lower end swings. Each loop starts at
// -14 degrees and eases back: -7 after 0.075 s, 0 after 0.15 s, then it jumps to -14 again. The
// topIconDefault state sets the pin upright, so that it doesn't stay at an angle in mid-flap.
Animator& Pointer(GameObject& parent) {
    GameObject& pin = Icon(parent, "topIconAni", "Pointer", {{0, 372}, {84, 112}}).Object();
    pin.Rect().SetPivot({0.5f, 0.67f});
    const auto flap = [&pin](float time) { pin.SetLocalEuler({0, 0, -kFlapAngle * (1 - time / kFlapTime)}); };
    return pin.Add<Animator>()
        .AddState("topIconDefault", {.pose = [&pin](float) { pin.SetLocalRotation(kNoRotation); }})
        .AddState("topIcon", {.duration = kFlapTime, .loop = true, .pose = flap});
}

SpinGame& Wheel(GameObject& card, Vec2 at) {
    GameObject& object = Node(card, "spinGame", {at});
    auto& game = object.Add<SpinGame>();
    // Each curve runs from 0 to 1. The second goes slightly past its end, to 1.006 at 0.9, and
    // then settles back to 1.
    game.animationCurves = {
        {{0, 0, 0}, {0.2f, 0.35f}, {0.6f, 0.88f}, {1, 1, 0}},
        {{0, 0, 0}, {0.15f, 0.3f}, {0.55f, 0.87f}, {0.9f, 1.006f, 0}, {1, 1, 0}},
    };
    game.rewardSpr1 = PrizeIcons(false);
    game.rewardSpr2 = PrizeIcons(true);

    // The prizes hang on this transform and so turn with it. The rays and the pointer hang on the
    // parent and keep still.
    game.spinningWheelTransform = Icon(object, "spinningWheelTransform", "Wheel", Square({}, 720)).Object();
    GameObject& prizes = Node(*game.spinningWheelTransform, "prizes");
    // The scale applies to the whole prize: its 76 wide icon shows at about 108.
    prizes.SetLocalScale(1.42f);
    game.rewardItemObj = prizes.AddChild("rewardItemObj", BuildPrize);
    game.spinEffect = Rays(object, "spinEffect", Square({0, 215}, 400), WithAlpha(kWhite, 0.6f)).Object();
    game.topIconAni = Pointer(object);
    return game;
}

/// A second face of the card, over the wheel.
void AddRewardView(FreeStepPanel& panel, GameObject& card) {
    Image& cover = Plate(card, "getRewardObj", {{0, -34}, {840, 1060}}, Palette::kCream, 48);
    // Catches touches, so that they don't reach the buttons under the cover.
    cover.raycastTarget = true;
    GameObject& view = cover.Object();
    view.SetActive(false);
    panel.getRewardObj = view;

    panel.stepImage = Icon(Showcase(view, {0, 250}), "stepImage", {}, Square({}, 360));
    panel.stepAmountText = Label(view, "stepAmountText", "", {{0, -150}, {700, 220}}, 170, Palette::kOrange.edge);
    panel.closeBtn2 = PillButton(view, "closeBtn2", Word::Collect, {{0, -390}, {560, 156}});
}

NewColumn& Reel(GameObject& machine, int id) {
    // Id 1 stands in the middle and each step moves 216 + 14 = 230, so ids 0, 1 and 2 lie at -230,
    // 0 and 230.
    const Place place{{(kReelSize.x + 14) * static_cast<float>(id - 1), 0}, kReelSize};
    GameObject& window = Plate(machine, fmt::format("reel{}", id), place, Palette::kCream, 28).Object();
    Plate(window, "payLine", {{}, {kReelSize.x - 16, kReelPitch - 6}}, WithAlpha(Palette::kSunshine, 0.5f), 24);
    window.Add<Mask>();

    auto& reel = window.Add<NewColumn>();
    reel.id = id;
    CardStrip& strip = reel.strip;
    strip.rollCurves = {{0, 0, 0}, {0.2f, 0.25f}, {0.7f, 0.92f}, {1, 1, 0}};
    strip.spaceWidth = kReelPitch;
    // A whole set of faces below the line, so that the window is full from the start.
    strip.startX = -kReelPitch * CardStrip::kFaces;
    strip.cardRoot = Node(window, "cardRoot");
    strip.cardImage = window.AddChild("cardImage", [](GameObject& card) { Picture(Put(card, Square({}, 160)), {}); })
                          .Require<Image>();
    return reel;
}

}  // namespace

void BuildFreeStepPanel(GameObject& object) {
    GameObject& card = Popup(object, Word::FreeLaunches, {900, 1240}, Palette::kPurple);
    auto& panel = object.Add<FreeStepPanel>();
    panel.panelAni = card.Require<Animator>();
    panel.spinGame = Wheel(card, {0, 80});
    panel.spinGame->freeStepPanel = panel;
    AddAdvertOffer(panel, card, Word::Spin, {{0, -396}, {560, 156}});
    panel.remainText = Label(card, "remainText", "", {{0, -522}, {600, 70}}, 40, Palette::kSoftInk);
    panel.closeBtn = CloseButton(card);
    // Must come last to lie on top. The cover reaches down to -34 - 530 = -564, which also hides
    // remainText, whose lower edge is at -557.
    AddRewardView(panel, card);
}

void BuildSlotMachine(GameObject& object) {
    auto& machine = Put(object, {.size = {780, 540}}).Add<NewSlotMachine>();
    machine.itemSprs = PrizeIcons(false);
    Plate(object, "edge", {{0, -12}, {780, 540}}, Palette::kRed.edge, 64);
    Plate(object, "cabinet", {{}, {780, 540}}, Palette::kRed.face, 64);
    Plate(object, "trim", {{}, {716, 480}}, Palette::kSunshine, 44);
    for (int id = 0; id < NewSlotMachine::kReelCount; ++id) machine.columns[id] = Reel(object, id);
    // The pointers mirror each other: the left one turns by 90 degrees, the right one by -90.
    // Their centres lie 8 beyond the trim's edge at 358.
    for (const float side : {-1.0f, 1.0f}) {
        Icon(object, "pointer", "Pointer", {{side * 366, 0}, {60, 80}}).Object().SetLocalEuler({0, 0, side * -90});
    }
}

}  // namespace volleyn
