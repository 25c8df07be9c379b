/*
 * Refills the step count for free up to 100, at one step for every 30 seconds. StarFreeCoin polls
 * the due time, lets AddFreeSteps pay what has fallen due and set the next time, and ends through
 * ClearTimer once the count is full.
 */
#include <algorithm>

#include "gameplay/rules/LogicCtrl.h"
#include "platform/host/Host.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "screens/app/GameMain.h"
#include "screens/menu/MainMenu.h"

namespace volleyn {
namespace {

constexpr int MinStepAmount = 100;
constexpr int AddOneStepSecond = 30;
constexpr float kRefillCheckPeriod = 0.3f;

}  // namespace

Routine MainMenu::StarFreeCoin() {
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(nextFreeCoinTime - TheHost().TrustedNow());
        if (left.count() <= 0) AddFreeSteps(-left.count());
        nextStepTimeText->SetText(fmt::format("next in {}s", std::max<std::int64_t>(0, left.count())));
        if (Rules().curStepCount >= MinStepAmount) co_return ClearTimer();
        co_await Seconds{kRefillCheckPeriod};
    }
}

void MainMenu::AddFreeSteps(std::int64_t secondsLate) {
    const int missing = std::max(0, MinStepAmount - Rules().curStepCount);
    // At 65 seconds late this gives 65 / 30 + 1 = 3: the step that was due and one for each full
    // period since. The cap is applied in 64 bits, so a long absence cannot overflow the cast.
    Rules().AddStepCount(static_cast<int>(std::min<std::int64_t>(secondsLate / AddOneStepSecond + 1, missing)));
    GameMain::Upload103("push_coins_get", "1");
    UpdateStepText();

    const DateTime now = TheHost().TrustedNow();
    Store().SetString("free_step_refresh_time", std::to_string(ToTicks(now)));
    // One more, since the countdown drops the fraction of a second.
    nextFreeCoinTime = now + std::chrono::seconds{AddOneStepSecond + 1};
}

void MainMenu::ClearTimer() {
    StopRoutine(freeCoinTimer);
    nextStepTimeText->SetText("");
}

}  // namespace volleyn
