/*
 * Builds the start screen: music, canvas, then a LoginPanel with its title, buttons and
 * first-launch bar. The panel's references are filled in here, and LoginPanel decides which of the
 * parts show. Title and buttons hang on anchors given as fractions of the height.
 */
#include "scenes/ui/StartScreen.h"

#include "platform/scene/Animator.h"
#include "platform/ui/Canvas.h"
#include "scenes/ui/Kit.h"
#include "scenes/ui/Motion.h"
#include "scenes/ui/SceneAudio.h"
#include "screens/app/LoginPanel.h"

namespace volleyn {
namespace {

using namespace Kit;

// Anchors that spread the screen's three groups over any height.
constexpr Vec2 kTitleAnchor{0.5f, 0.83f};
constexpr Vec2 kButtonsAnchor{0.5f, 0.17f};

void AddTitle(GameObject& screen) {
    GameObject& title = Node(screen, "title", {.anchor = kTitleAnchor});
    Motion::Bob(Icon(title, "logo", "Logo", {{}, {960, 400}}).Object(), 3.2f, 10);
    Headline(title, "tagline", Word::Tagline, {{0, -220}, {900, 90}}, 58);
}

void AddButtons(LoginPanel& panel) {
    GameObject& buttons = Node(panel.Object(), "buttons", {.anchor = kButtonsAnchor});
    panel.startBtn = PillButton(buttons, "startBtn", Word::Play, {{0, 98}, {640, 190}}, Palette::kGreen, "Icon/Play");
    Motion::Pulse(panel.startBtn->Object(), 1.6f, 0.02f);

    // The open and the locked button share this place, and LoginPanel::UpdateUI shows one of them.
    const Place second{{0, -92}, {560, 136}};
    panel.spaceModeBtn = PillButton(buttons, "spaceModeBtn", Word::SpaceMode, second, Palette::kPurple, "Icon/Planet");
    Button& locked = PillButton(buttons, "greyBtn", Word::SpaceMode, second, Palette::kGrey, "Icon/Lock");
    locked.interactable = false;
    Headline(locked.Object(), "hint", Word::SpaceModeLocked, {{0, -106}, {700, 60}}, 36);
    panel.greyBtn = locked.Object();
}

GameObject& FirstLoading(GameObject& screen) {
    GameObject& track = CounterPlate(screen, "firstLoading", {{0, 52}, {520, 56}, kBottom}).Object();
    Image& bar = Plate(track, "bar", {{}, {504, 40}}, Palette::kGreen.edge);
    // Fills evenly: after 0.5 of the 2 seconds the bar is a quarter full. The delay is also that
    // of LoginPanel's timer, so the bar is full when the game opens.
    const auto fill = [&bar](float time) { bar.fillAmount = time / LoginPanel::kFirstLaunchDelay; };
    track.Add<Animator>().AddState("Fill", {.duration = LoginPanel::kFirstLaunchDelay, .pose = fill});
    Label(track, "text", Word::GetReady, {{}, {460, 50}}, 30, kWhite);
    return track;
}

}  // namespace

void BuildStartScreen() {
    BuildSceneAudio(/*spaceMode=*/false);

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.Add<Canvas>();
    auto& panel = Sheet(canvas, "LoginPanel").Add<LoginPanel>();
    // LoginPanel::Awake uses the buttons, greyBtn and firstLoading, so these calls have to be done
    // before it runs.
    AddTitle(panel.Object());
    AddButtons(panel);
    panel.firstLoading = FirstLoading(panel.Object());
}

}  // namespace volleyn
