/*
 * Plays the game at random through taps, drags and restarts, and strikes most often when the table
 * is busiest. Act routes one step at a time: to a choice of mode when there is no GameCtrl, to a
 * panel when one is open, otherwise to play or to leaving. A stay begins at the first step at a
 * table and draws its own length, pace and appetite for items. Chances are rolled anew at each
 * step, so a short mean period stands for a high chance. What was done is counted in tally.
 */
#include "game/RestlessPlayer.h"

#include <algorithm>
#include <cmath>

#include "game/Play.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/input/Screen.h"
#include "platform/scene/Scenes.h"
#include "support/Screenful.h"

namespace volleyn {
namespace {

// Seconds. The periods are means.
constexpr float kShortestStay = 10;
// Play cuts stayLeft down to this away from homeScene, whatever length BeginStay drew.
constexpr float kLongestVisit = 20;
constexpr float kPanelClickPeriod = 0.5f;
constexpr float kPanelPeriod = 50;
constexpr float kPlanePeriod = 10;
constexpr float kFumblePeriod = 20;
// Divided by the urge of the moment: at an urge of 100 the mean falls from 10000 seconds to 100.
constexpr float kWalkOutPeriod = 10000;

// With a click every 0.5 seconds on average, one in 500 makes about 250 seconds of open panels per
// walk-out.
constexpr int kClicksPerWalkOut = 500;

bool IsAnyBoxIn(BoxState state) {
    return std::ranges::any_of(Boxes(), [=](const BoxObj* box) { return box->GetCurState() == state; });
}

/// The winning box spins, or the two that would make it are about to meet.
bool IsWinNear() {
    // A box of the target level settles the answer wherever it stands in the list. Without one,
    // exactly two boxes of the level below must be there; a third makes this false.
    constexpr float kNear = 2;
    const int target = Rules().GetTargetLevel();
    std::vector<Vec3> halves;
    for (const BoxObj* box : Boxes()) {
        if (box->GetCurLevel() == target) return box->GetCurState() == BoxState::rotation;
        if (box->GetCurLevel() == target - 1) halves.push_back(box->Object().Position());
    }
    return halves.size() == 2 && distance(halves[0], halves[1]) < kNear;
}

struct Moment {
    std::string_view name;
    /// How many times more often it makes mischief then.
    float urge = 1;
};

// The first match wins, so the order ranks the moments: a near win during a sky drop counts as
// "before a win".
Moment PresentMoment() {
    if (!TheLevel().IsInGame()) return {"out of play", 5};
    if (IsWinNear()) return {"before a win", 100};
    if (IsAnyBoxIn(BoxState::move)) return {"in a sky drop", 100};
    if (IsAnyBoxIn(BoxState::merger)) return {"in a merge", 40};
    return {"in peace"};
}

bool IsAnyItemInUse() {
    return std::ranges::any_of(std::array{1, 2, 3}, [](int item) { return TheLevel().IsUseItem(item); });
}

}  // namespace

// The player's seed is drawn from random, so random must stay declared before player in the class.
// The scene name is kept as a view, and its text must outlive this object.
RestlessPlayer::RestlessPlayer(Harness& harness, std::string_view homeScene, float longestStay, std::uint64_t seed)
    : harness(harness), homeScene(homeScene), longestStay(longestStay), random(seed), player(harness, random.Next()) {
    // Panels belong to WorkPanel, which picks among their buttons at random.
    player.buttons.clear();
}

bool RestlessPlayer::IsAtHome() const {
    return ActiveSceneName() == homeScene;
}

// Time at an open panel does not use up the stay, since stayLeft shrinks only after the panel
// check.
void RestlessPlayer::Act() {
    if (!GameCtrl::sInstance) return ChooseMode();
    if (!std::exchange(isStaying, true)) BeginStay();
    if (!OpenPanels().empty()) return WorkPanel();
    stayLeft -= kFrameTime;
    stayLeft > 0 ? Play() : Leave();
}

/// Each order of magnitude is as likely as any other.
float RestlessPlayer::AnyScale(float least, float most) {
    // From 5 to 500, a draw of 0.5 gives 5 * 100^0.5 = 50, so half the draws fall below 50. The
    // lower bound must be above zero.
    return least * std::pow(most / least, random.Float());
}

Vec2 RestlessPlayer::AnyPoint() {
    return Vec2{random.Float(), random.Float()} * Vec2(Screen::Size());
}

// False means that nothing was tapped, and the caller must find another way to spend its step.
bool RestlessPlayer::TryClick(std::string_view path) {
    GameObject& button = harness.Find(path);
    if (!WhyNotClickable(button).empty()) return false;
    Click(button);
    return true;
}

void RestlessPlayer::Click(GameObject& button) {
    // The nearest ancestor whose name ends in "Panel" gives a key such as "helpPanel/okBtn";
    // without one the button's own name is the key.
    const GameObject* panel = &button;
    while (panel && !panel->name.ends_with("Panel")) panel = panel->Parent();
    ++tally[panel ? panel->name + "/" + button.name : button.name];
    harness.Tap(MiddleOf(button));
}

void RestlessPlayer::ChooseMode() {
    isStaying = false;
    const bool paysAVisit = random.Below(4) == 0;
    // A visit flips the choice: with the space scene as home, true != false picks space, and true
    // != true picks the other mode. Three clicks in four lead home.
    const bool wantsSpace = (homeScene == kSpaceScene) != paysAVisit;
    if (!Every(kPanelClickPeriod) || !TryClick(wantsSpace ? "spaceModeBtn" : "startBtn")) harness.RunFrames();
}

void RestlessPlayer::BeginStay() {
    stayLeft = AnyScale(kShortestStay, longestStay);
    player.aims = random.Below(2) == 0;
    player.thinkTime = AnyScale(0.02f, 3);
    itemPeriod = AnyScale(5, 500);
}

void RestlessPlayer::Leave() {
    // When the home button cannot be clicked, the restart takes its place, so a departure is
    // attempted either way.
    if (random.Below(2) == 0 && TryClick("homeBtn")) return;
    ++tally["restart"];
    isStaying = false;
    harness.Restart(std::chrono::hours{random.Below(12)});
}

void RestlessPlayer::WorkPanel() {
    if (!Every(kPanelClickPeriod)) return harness.RunFrames();
    if (random.Below(kClicksPerWalkOut) == 0) return Leave();
    std::vector<Button*> buttons = ShownButtons();
    // Shunned buttons go before the draw, as a path may match several objects and all of them must
    // be out of the running.
    for (const std::string& path : shunned) {
        for (const GameObject* object : ObjectsAt(path)) std::erase(buttons, object->Get<Button>());
    }
    std::erase_if(buttons, [](Button* button) { return !WhyNotClickable(button->Object()).empty(); });
    if (buttons.empty()) return harness.RunFrames();

    // Left to chance, it would hardly ever wait for the offer of a new game to appear.
    GameObject& button = buttons[random.Below(static_cast<int>(buttons.size()))]->Object();
    // Seven of eight clicks are held back here, which stretches the mean wait from 0.5 to 4
    // seconds.
    const bool hesitates = harness.IsShown("failedPanel") && random.Below(8) != 0;
    hesitates ? harness.RunFrames() : Click(button);
}

void RestlessPlayer::Play() {
    if (!IsAtHome()) stayLeft = std::min(stayLeft, kLongestVisit);
    // The urge shortens the periods of walking out, items and the plane, but not those of panels
    // and fumbles. A click that fails falls through to the next roll, and at last to the ordinary
    // player.
    const auto [moment, urge] = PresentMoment();
    if (Every(kWalkOutPeriod / urge)) return Leave();
    if (Every(itemPeriod / urge)) return UseItem(moment);
    if (Every(kPlanePeriod / urge) && TryClick("itemFlyPlaneBtn")) return;
    if (Every(kPanelPeriod) && TryClick(std::array{"settingBtn", "skinBtn", "cashOutBtn"}[random.Below(3)])) return;
    if (Every(kFumblePeriod)) {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        return harness.Drag(from, to, random.Int(1, 30));
    }

    player.Act();
    tally["launch"] += std::exchange(player.launches, 0);
}

void RestlessPlayer::UseItem(std::string_view moment) {
    // The tap is made without asking whether the button is clickable, so it may do nothing. Only a
    // change from no item in use to some item in use is counted.
    const bool wasBusy = IsAnyItemInUse();
    const char* other = LevelCtrl::IsSpaceModel() ? "item3Btn" : "item2Btn";
    harness.Tap(MiddleOf(harness.Find(random.Below(2) == 0 ? "item1Btn" : other)));
    if (!wasBusy && IsAnyItemInUse()) ++tally[fmt::format("item {}", moment)];
}

}  // namespace volleyn
