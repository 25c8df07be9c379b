#include <algorithm>

#include "gameplay/level/CheckFail.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/GameServices.h"
#include "gameplay/rules/LogicCtrl.h"

namespace volleyn {
namespace {

constexpr float kBoxPeriod = 0.05f;
constexpr float kPassGap = 0.1f;
constexpr float kResumeDelay = 0.5f;

// A merging box is left to finish, or its partner would be lost with it.
bool IsSmall(const Ref<BoxObj>& box) {
    return box && box->GetCurState() != BoxState::merger &&
           box->GetCurLevel() <= LogicCtrl::GetReviveBoxLevel(Rules().GetTargetLevel());
}

}  // namespace

void LevelCtrl::ReviveGame() {
    Services().Upload103("volleyn_revive", "");
    StartRoutine(IReviveGame());
}

Routine LevelCtrl::IReviveGame() {
    Services().PlaySound("reviveClear");
    co_await ReviveAndBoxBomb();
    co_await Seconds{kPassGap};
    co_await IReviveAndBombRow();
    co_await Seconds{kResumeDelay};

    // The merge that filled the table may have won the level too. Then the win resumes play when it is over.
    if (winSequence) co_return;
    levelState = LevelState::InGame;
    checkFailCtrl->OpenCheck();
}

Routine LevelCtrl::ReviveAndBoxBomb() {
    const std::vector<Ref<BoxObj>> boxes = NewestFirst();
    for (const Ref<BoxObj>& box : boxes) {
        if (!box) continue;
        if (IsSmall(box)) BombAway(*box);
        co_await Seconds{kBoxPeriod};
    }
}

// Catches what has come down since the first pass began.
Routine LevelCtrl::IReviveAndBombRow() {
    std::vector<Ref<BoxObj>> boxes = levelBoxList;
    std::erase_if(boxes, std::not_fn(IsSmall));
    std::ranges::stable_sort(boxes, {}, [](const Ref<BoxObj>& box) { return box->GetCurLevel(); });
    for (const Ref<BoxObj>& box : boxes) {
        if (IsSmall(box)) BombAway(*box);
        co_await Seconds{kBoxPeriod};
    }
}

}  // namespace volleyn
