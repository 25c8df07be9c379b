#include "gameplay/items/ShootArea.h"
#include "gameplay/items/TopWall.h"
#include "gameplay/level/Hud.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/LogicCtrl.h"

namespace volleyn {
namespace {

constexpr float kRetryPeriod = 1;
/// A ball joins the game once it is below this height.
constexpr float kLandingHeight = 7;
constexpr int kLandingChecks = 30;
constexpr float kLandingCheckPeriod = 0.1f;

/// A ball that has come down is one of the table's boxes, and is kept across runs like a launched one.
void Land(const std::vector<Ref<BoxObj>>& balls, bool whateverTheirHeight = false) {
    for (const Ref<BoxObj>& ball : balls) {
        if (!ball || ball->GetCurState() != BoxState::move) continue;
        if (whateverTheirHeight || ball->Object().LocalPosition().y < kLandingHeight) {
            ball->SetState(BoxState::normal);
            ball->AddSaveData();
        }
    }
}

}  // namespace

void LevelCtrl::OpenDropBallFromSky(int amount) {
    Console::Error("OpenDropBallFromSky");
    StartRoutine(IDropBallFromSky(amount));
}

Routine LevelCtrl::IDropBallFromSky(int amount) {
    while (!IsCanUseDropBallItem()) co_await Seconds{kRetryPeriod};
    if (!IsSpaceModel()) ceilingObj->CloseWall();

    std::vector<Ref<BoxObj>> balls;
    while (std::ssize(balls) < amount) {
        shootArea->Throw(*balls.emplace_back(CreateDropBall()));
        co_await Seconds{shootArea->shootDelayTime};
        Land(balls);
    }
    if (!IsSpaceModel()) CloseCeilingObj();

    // The last check takes every ball, since the spawn loop would wait for a straggler for ever.
    for (int check = 1; check <= kLandingChecks; ++check) {
        Land(balls, check == kLandingChecks);
        co_await Seconds{kLandingCheckPeriod};
    }
    TheHud().StartCheckDrop();
}

BoxObj& LevelCtrl::CreateDropBall() {
    BoxObj& ball = MakeBox(Rules().CreateNewBoxLevel());
    ball.CreateBox();
    ball.SetState(BoxState::normal);  // Frees the body, which the next state leaves as it is.
    ball.SetState(BoxState::move);
    ball.ShowTrailObj();
    AddNewBox(ball);
    return ball;
}

void LevelCtrl::CloseCeilingObj() {
    if (levelState != LevelState::GameWin) ceilingObj->AutoShow();
}

}  // namespace volleyn
