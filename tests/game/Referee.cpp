#include "game/Referee.h"

#include <algorithm>
#include <cmath>

#include "game/Play.h"
#include "gameplay/items/TopWall.h"

namespace volleyn {
namespace {

constexpr double kLongestWait = 20;
/// A win, a game over or a run of panels that lasts longer has no way out.
constexpr double kLongestBreak = 300;
/// A box that was saved in mid-air may come back inside the lid, which pushes it down.
constexpr double kLongestInLid = 1.5;

bool IsShutOut(const BoxObj* box) {
    const TopWall& lid = *TheLevel().ceilingObj;
    return lid.colliderObj->IsEnabled() && box->Object().Position().y > lid.Object().Position().y;
}

bool IsFinite(const BoxObj& box) {
    return std::isfinite(length(box.Object().Position()) + length(box.Object().Rotation()));
}

}  // namespace

std::string Referee::Look() {
    KeepTime();
    harness.TakeSounds();
    harness.TakeLog();
    harness.host->requests.clear();
    harness.host->openedUrls.clear();
    if (const std::vector<std::string> faults = harness.TakeFaults(); !faults.empty()) return faults.front();
    if (GameCtrl::sInstance) return LookAtTable();
    lastBoxWaited = lastAllUnderLid = watched;
    return {};
}

// The clock begins again with each launch.
void Referee::KeepTime() {
    const double clock = Time().SinceStart();
    watched += clock >= lastClock ? clock - lastClock : clock;
    lastClock = clock;
}

std::string Referee::LookAtTable() {
    const LevelCtrl& level = TheLevel();
    for (const BoxObj* box : Boxes()) {
        if (IsFinite(*box) && IsOnTable(*box)) continue;
        const Vec3 at = box->Object().Position();
        return fmt::format("a box is off the table, at ({}, {}, {})", at.x, at.y, at.z);
    }

    if (std::ranges::none_of(Boxes(), IsShutOut)) lastAllUnderLid = watched;
    if (watched - lastAllUnderLid > kLongestInLid) return "a box is shut out by the lid";

    const bool isBoxWaiting = level.IsHasThrowBox() && level.GetThrowObj()->Object().IsActive();
    if (isBoxWaiting || !level.IsInGame()) lastBoxWaited = watched;
    longestWait = std::max(longestWait, watched - lastBoxWaited);
    if (watched - lastBoxWaited >= kLongestWait) return "no box comes";

    if (level.IsInGame() && OpenPanels().empty()) lastPlayable = watched;
    return watched - lastPlayable < kLongestBreak ? "" : "play does not go on";
}

}  // namespace volleyn
