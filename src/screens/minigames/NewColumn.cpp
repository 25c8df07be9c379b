/*
 * Rolls one reel to its chosen icon, and the last reel reports to the machine.
 */
#include "screens/minigames/NewColumn.h"

#include "screens/minigames/NewSlotMachine.h"

namespace volleyn {
namespace {

constexpr float kStagger = 0.3f;
constexpr int kLastReel = NewSlotMachine::kReelCount - 1;

}  // namespace

void NewColumn::ResetGame() {
    strip.Reset(NewSlotMachine::instance->itemSprs);
}

float NewColumn::GetResultDistace(int resultID) const {
    // With circleCount 4 and result 2, reel 0 rolls (0 + 3) * 6 + 2 = 20 cards and reel 2 rolls
    // 32.
    return strip.spaceWidth * static_cast<float>((id + circleCount - 1) * CardStrip::kFaces + resultID);
}

Routine NewColumn::IRollUpdate() {
    const float distance = GetResultDistace(resultIconIndex);
    co_await strip.Roll(distance, gameTime + static_cast<float>(id - 1) * kStagger);
    // Roll ends a frame short, so this sets the exact stop.
    strip.MoveTo(distance);
    if (id == kLastReel) NewSlotMachine::instance->CheckResult();
}

}  // namespace volleyn
