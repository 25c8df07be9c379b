/*
 * Opens the lid by switching its collider off, and closes it either at once or after a routine has
 * found the space above it empty for long enough. One handle holds that routine, and the calls
 * that open or force the lid stop it.
 */
#include "gameplay/items/TopWall.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"

namespace volleyn {
namespace {

constexpr float kPollPeriod = 0.2f;
constexpr int kQuietPolls = 18;

}  // namespace

void TopWall::CloseWall() {
    Log::printc("top wall close");
    colliderObj->SetEnabled(false);
    // A check still running would otherwise bring the lid back.
    StopRoutine(IAudioTimer);
}

void TopWall::AutoShow() {
    StopRoutine(IAudioTimer);
    IAudioTimer = StartRoutine(IAudioCloseCheck());
}

void TopWall::ShowWall() {
    Log::printc("top wall open");
    colliderObj->SetEnabled(true);
}

void TopWall::ForceShowWall() {
    StopRoutine(IAudioTimer);
    ShowWall();
}

Routine TopWall::IAudioCloseCheck() {
    for (int quietPolls = 0;;) {
        // A single box above the lid starts the count again. The eighteenth quiet poll in a row
        // comes 3.4 seconds after the first.
        quietPolls = IsAnyBoxAbove() ? 0 : quietPolls + 1;
        if (quietPolls == kQuietPolls) break;
        co_await Seconds{kPollPeriod};
    }
    ShowWall();
}

bool TopWall::IsAnyBoxAbove() const {
    return std::ranges::any_of(TheLevel().levelBoxList, [height = Object().Position().y](const Ref<BoxObj>& box) {
        // Empty references in the list are passed over.
        return box && box->Object().Position().y > height;
    });
}

}  // namespace volleyn
