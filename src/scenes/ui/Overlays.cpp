/*
 * Builds what appears over the table during play: the aim line, glows at the edge, combo words,
 * the plane with its offer and the hand that teaches the pull. Most movement is a pose computed
 * from the time or phase that an Animator passes in, so a pose depends on no earlier frame.
 * Ease::Phase cuts that time into stretches, and the moves are sums and differences of such
 * stretches. The aim line, glows, plane and hint start switched off, and other code gets them
 * through MainMenu, UIEffectCtrl or a return value.
 */
#include "scenes/ui/Overlays.h"

#include "gameplay/box/DrawLine.h"
#include "gameplay/box/UIEffectCtrl.h"
#include "platform/math/Ease.h"
#include "platform/scene/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/ui/Kit.h"
#include "scenes/ui/Motion.h"
#include "scenes/ui/SpriteSheets.h"
#include "screens/menu/MainMenu.h"

namespace volleyn {
namespace {

using namespace Kit;
using Ease::Phase;

constexpr int kDotCount = 15;
constexpr float kAimLineLength = 600;

constexpr float kWordTime = 1.4f;
constexpr Place kWordPlace{{}, {900, 260}};

constexpr float kPlaneRunTime = 1.2f;
constexpr Vec2 kPlanePerch{124, -130};
constexpr float kPlaneScale = 0.88f;

/// Switched off.
GameObject& EdgeGlow(GameObject& parent, std::string name, Color color) {
    GameObject& object = Sheet(parent, std::move(name));
    Image& glow = Picture(object, "Vignette", color);
    // The alpha swings between 0.5 and 0.8 and replaces any alpha that came with the colour.
    Motion::Loop(object, 0.8f, [&glow](float phase) { glow.SetAlpha(0.65f + 0.15f * Motion::Wave(phase)); });
    object.SetActive(false);
    return object;
}

void AddSparkles(GameObject& word) {
    float period = 0.5f;
    for (const Place& place :
         {Square({-250, 130}, 76), Square({170, 150}, 54), Square({270, -120}, 70), Square({-160, -140}, 48)}) {
        Motion::Pulse(Icon(word, "sparkle", "Icon/Sparkle", place, Palette::kOrange.face).Object(), period, 0.3f);
        // Periods of 0.5, 0.6, 0.7 and 0.8 keep the four sparkles from beating together.
        period += 0.1f;
    }
}

GameObject& ComboWord(GameObject& parent, Word word, int size, Tone tone) {
    GameObject& object = Node(parent, "comboWord");
    Rays(object, "rays", Square({}, 640), Palette::kSunshine);
    // The same word is drawn twice. This copy has the wider outline and comes first, so it shows
    // as a white rim around the one in front.
    Headline(object, "rim", word, kWordPlace, size, kWhite).outline.width *= 1.6f;
    Headline(object, "text", word, kWordPlace, size, tone.edge).color = Rgb(0xFFF08A);
    AddSparkles(object);

    // The word lands in the first 0.3 seconds, growing from 0.2 to full size while its tilt goes
    // from 18 to 4 degrees. It fades from 0.8 to 1.4 seconds. It rises all the while, from 120 to
    // 120 + 42 + 120 = 282, and ends with an alpha of 0, so its last pose cannot be seen.
    const auto pose = [&object, &group = object.Add<CanvasGroup>()](float time) {
        const float pop = Ease::OutBack(Phase(time, 0, 0.3f), 3);
        const float leaving = Ease::In(Phase(time, 0.8f, kWordTime));
        object.SetLocalScale(0.2f + 0.8f * pop);
        object.SetLocalEuler({0, 0, 18 - 14 * pop});
        object.Rect().SetAnchoredPosition({0, 120 + 30 * time + 120 * leaving});
        group.alpha = 1 - leaving;
    };
    object.Add<Animator>().AddState("Word", {.duration = kWordTime, .pose = pose});
    return object;
}

/// In from the left, a long hover beside the table, and away across it.
void Fly(GameObject& plane, float time) {
    // Arriving falls from 1 to 0 in the first 1.2 seconds and leaving rises from 0 to 1 in the
    // last 1.2, so kPlaneTime has to be at least 2.4 to keep them apart.
    const float arriving = 1 - Ease::Out(Phase(time, 0, kPlaneRunTime));
    const float leaving = Ease::In(Phase(time, MainMenu::kPlaneTime - kPlaneRunTime, MainMenu::kPlaneTime));
    // Unequal periods keep the hover from tracing the same short loop again and again.
    const Vec2 hover{10 * Motion::Wave(time / 3.7f), 22 * Motion::Wave(time / 2.3f)};
    // At time 0 the hover is 0 and the plane is at (124 - 360, -130 + 120) = (-236, -10), left of
    // the screen's edge. It ends near (1624, 370), give or take the hover.
    plane.Rect().SetAnchoredPosition(kPlanePerch + hover + arriving * Vec2(-360, 120) + leaving * Vec2(1500, 500));
    // A quarter of a phase ahead of the bobbing, the tilt follows the speed of the climb: the nose
    // is highest while the plane rises fastest.
    plane.SetLocalEuler({0, 0, 4 * Motion::Wave(time / 2.3f + 0.25f) + 18 * leaving});
}

}  // namespace

void AddAimLine(MainMenu& menu) {
    GameObject& line = Node(menu.Object(), "dropLineImage", {.size = {0, kAimLineLength}});
    line.SetActive(false);
    menu.dropLineImage = line.Add<DrawLine>();

    // The line's up is the aim, and the dots march down their root.
    GameObject& root = Node(line, "root");
    root.SetLocalEuler({0, 0, 180});
    for (int i = 0; i < kDotCount; ++i) Icon(root, "dot", "Dot", Square({}, 30));
    // The dots are all made at one point, and DrawLine is given their root to work with.
    menu.dropLineImage->root = root;
}

void AddLights(MainMenu& menu) {
    menu.holeLight = EdgeGlow(menu.Object(), "holeLight", Rgb(0xD77BFF));
    menu.warningLine = EdgeGlow(menu.Object(), "warningLine", Palette::kRed.face);
    menu.warningLine2 = EdgeGlow(menu.Object(), "warningLine2", Palette::kOrange.face);
}

void AddPlane(MainMenu& menu) {
    // By the near half of the table, which is the last to fill with boxes.
    GameObject& plane = Node(menu.Object(), "itemFlyPlane", {.anchor = {0, 0.48f}});
    // Fly sets the position and the angle but not the scale, so this one lasts.
    plane.SetLocalScale(kPlaneScale);
    plane.SetActive(false);
    plane.Add<Animator>().AddState(
        "Fly", {.duration = MainMenu::kPlaneTime, .pose = [&plane](float time) { Fly(plane, time); }});
    menu.itemFlyPlane = plane;

    constexpr Vec2 kLoad{0, -170};
    // The rope runs from -5 to -115 and the rim begins at -90. Being made before the rim and the
    // hull, it has both ends hidden behind them.
    Plate(plane, "rope", {{0, -60}, {7, 110}}, Palette::kSand.edge);
    Plate(Plate(plane, "rim", Square(kLoad, 160), Palette::kOrange.face).Object(), "bubble", Square({}, 142),
          Palette::kBlue.edge);
    Icon(plane, "hull", "Plane", {{}, {238, 153}});
    GameObject& propeller = Icon(plane, "propeller", "Propeller", {{104, -5}, {24, 120}}).Object();
    Motion::Loop(propeller, 0.15f, [&propeller](float phase) {
        // Squeezing the height between 0.4 and 1 makes the blade look as if it spins, seen from
        // the side.
        propeller.SetLocalScale({1, 0.7f + 0.3f * Motion::Wave(phase), 1});
    });

    GameObject& offer = Icon(plane, "itemFlyPlaneBtn", {}, Square(kLoad, 112)).Object();
    // This invisible picture widens the touch target. It spans -260 to 60 in the plane's own
    // coordinates, so it takes in the load, the rope and much of the hull.
    Icon(offer, "reach", {}, {{0, 70}, {220, 320}}, kClear).raycastTarget = true;
    Icon(Plate(offer, "badge", Square({58, -54}, 60), Palette::kOrange.face).Object(), "icon", "Icon/Play",
         Square({1, 0}, 34));
    menu.itemFlyPlaneBtn = offer.Add<Button>();
    menu.itemPlaneSprs = PassiveItemIcons();
}

GameObject& AddFingerTips(GameObject& parent) {
    GameObject& hint = Node(parent, "fingerTips", {{0, -590}});
    hint.SetActive(false);
    GameObject& bubble = Node(hint, "bubble", {{0, 200}});
    // A square of 48 turned by 45 degrees reaches about 34 from its centre, so its corner comes
    // down to -76, below the rim's edge at -50. The rest hides behind the rim.
    Plate(bubble, "tail", Square({0, -42}, 48), Palette::kBlue.edge, 8).Object().SetLocalEuler({0, 0, 45});
    Plate(bubble, "rim", {{}, {540, 100}}, Palette::kBlue.edge);
    Plate(bubble, "face", {{0, 2}, {528, 84}}, kWhite);
    Label(bubble, "text", Word::PullBack, {{0, 2}, {460, 80}}, 48, Palette::kBlue.edge);
    Motion::Bob(bubble, 1.8f, 5);
    Image& hand = Icon(hint, "hand", "Hand", {{}, {136, 170}});
    // The pivot is near the top of the picture, so that point stays put when the hand changes
    // size.
    hand.Object().Rect().SetPivot({0.35f, 0.92f});
    // In one round the hand fades in until 0.1, presses down by shrinking from 1.15 to 1 until
    // 0.2, and pulls from 0.25 to 0.7. It lifts from 0.75 to 0.85 and then fades out, so its jump
    // back to the start is not seen.
    Motion::Loop(hint, 1.8f, [&hand](float phase) {
        hand.Object().Rect().SetAnchoredPosition(Vec2(30, -130) * Ease::InOut(Phase(phase, 0.25f, 0.7f)));
        hand.Object().SetLocalScale(1.15f - 0.15f * (Phase(phase, 0.1f, 0.2f) - Phase(phase, 0.75f, 0.85f)));
        hand.SetAlpha(Phase(phase, 0, 0.1f) - Phase(phase, 0.85f, 1));
    });
    return hint;
}

void BuildScreenEffects(GameObject& object) {
    object.Rect().Stretch();
    auto& effects = object.Add<UIEffectCtrl>();
    effects.shakeEffect = EdgeGlow(object, "shakeEffect", Palette::kOrange.face);
    effects.speedUpEffect = EdgeGlow(object, "speedUpEffect", Palette::kBlue.face);
    // A braced list is evaluated from left to right, so the words become children in this order
    // too. The list holds no names, so a word's position is what identifies it.
    effects.comboTextEffectList = {
        ComboWord(object, Word::Nice, 130, Palette::kGreen),
        ComboWord(object, Word::Great, 130, Palette::kBlue),
        ComboWord(object, Word::Super, 130, Palette::kOrange),
        ComboWord(object, Word::Amazing, 150, Palette::kPurple),
        ComboWord(object, Word::Unstoppable, 140, Palette::kRed),
    };
}

}  // namespace volleyn
