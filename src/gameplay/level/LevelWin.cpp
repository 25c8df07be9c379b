/*
 * Plays a win from the flight of the winning box to the start of the next level. StartAni moves
 * the rules on, stops saving and takes the level out of play; INextLevelAni then flies the box
 * past three way points, blasts the boxes that are now too small and turns the table; IResetGame
 * waits, resumes play and lets saving go on. Because the rules move on at the start, the later
 * steps use the target level minus 1 for the one just won.
 */
#include "gameplay/box/BoxTarget.h"
#include "gameplay/items/TopWall.h"
#include "gameplay/level/CheckFail.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/Hud.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/level/MoveConfig.h"
#include "gameplay/rules/GameServices.h"
#include "gameplay/rules/LogicCtrl.h"
#include "gameplay/save/SaveManager.h"

namespace volleyn {
namespace {

// The flight. The two scales make both kinds of box come out alike, though their meshes differ in size.
constexpr float kPlainBoxScale = 1.13f;
constexpr float kColorBoxScale = 2.205f;
constexpr float kUprightTime = 0.2f;
constexpr float kShineTime = 0.6f;
constexpr float kBreakTime = 0.2f;
constexpr float kUnlockTime = 0.2f;
constexpr float kSmallBoxLinger = 0.1f;

// The table turn.
constexpr int kTurnVibration = 200;
constexpr int kDeskMoveFrames = 10;
constexpr float kDeskStep = 0.2f;
constexpr float kTurnDegrees = 720;
constexpr float kPauseAfterTurn = 0.3f;
constexpr float kNextLevelDelay = 2;

constexpr Vec3 kPushBarTop{0, 30, 1.22f};
constexpr Vec3 kPushBarBottom{0, 14.1f, 1.22f};
constexpr float kPushBarHold = 0.2f;

constexpr float kPutBackLift = 0.5f;
constexpr float kPutBackPeriod = 0.1f;
constexpr float kPutBackSettle = 1;

SaveManager& BoardSave() {
    return *GameCtrl::sInstance->saveManager;
}

Routine TurnUpright(Ref<GameObject> box, Vec3 upright) {
    // Tilt about x and z is dropped at once. The angles are then mixed as plain numbers, so going
    // from 270 to 0 passes 135 halfway instead of taking the short way round.
    const Vec3 start{0, box->LocalEuler().y, 0};
    co_await Over(kUprightTime, [&](float t) { box->SetLocalEuler(mix(start, upright, t)); });
}

Routine FlyTo(Ref<GameObject> box, Ref<GameObject> wayPoint, float scale, float seconds) {
    const Vec3 startPosition = box->Position();
    const Vec3 startScale = box->LocalScale();
    // The way point is read anew at each step, so the box follows one that moves. The start is
    // fixed, or the steps would compound.
    co_await Over(seconds, [&](float t) {
        box->SetPosition(mix(startPosition, wayPoint->Position(), t));
        box->SetLocalScale(mix(startScale, wayPoint->LocalScale() * scale, t));
    });
}

Routine MoveDesk(Ref<GameObject> desk, float step) {
    for (int frame = 0; frame < kDeskMoveFrames; ++frame) {
        desk->Translate(kForward * step);
        co_await NextFrame{};
    }
}

}  // namespace

void LevelCtrl::StartAni(BoxObj& moveObj) {
    if (winSequence) return moveObj.Release();
    SetGameWin(moveObj);
    winSequence = StartRoutine(INextLevelAni(moveObj));
}

void LevelCtrl::SetGameWin(BoxObj& moveObj) {
    // Has to come before the rules move on, or the next target would be reported.
    Services().Upload103("volleyn_target", std::to_string(Rules().GetTargetLevel()));
    IsSpaceModel() ? Rules().NextSpaceLevel() : Rules().NextLevel();
    moveObj.ClearPhysics();
    // The save that follows must not hold the winning box, and SmallBoxBomb must not find it on
    // the list.
    RemoveBox(moveObj);
    BoardSave().SaveBoxData();
    BoardSave().StopSave();
    levelState = LevelState::GameWin;
    CloseThrowBox();
    checkFailCtrl->CloseCheck();
    TheHud().CloseWarningLine();
}

Routine LevelCtrl::INextLevelAni(Ref<BoxObj> newBoxObj) {
    const Ref<GameObject> box = newBoxObj->Object();
    const float scale = GetTargetScale();
    boxWinEffect->SetParent(box.Get());
    boxWinEffect->SetLocalPosition({});
    boxWinEffect->SetLocalScale(1);

    co_await TurnUpright(box, BoxObj::UprightAngles(newBoxObj->GetCurLevel()));
    co_await FlyTo(box, aniMovePos1, scale, aniTimeList[0]);
    Services().PlaySound("targetShine");
    boxWinEffect->SetActive(true);
    co_await Seconds{kShineTime};
    co_await FlyTo(box, aniMovePos2, scale, aniTimeList[1]);
    Services().PlaySound("targetBreak");
    co_await Seconds{kBreakTime};
    co_await FlyTo(box, aniMovePos3, scale, aniTimeList[2]);

    boxWinEffect->SetActive(false);
    // The effect goes back under this object before the box is destroyed, or it would be lost with
    // the box and missing at the next win.
    boxWinEffect->SetParent(&Object());
    Destroy(box);
    SmallBoxBomb();
    fireEffect->SetActive(true);
    PlayLockOpen();
    targetBoxObj->Object().SetActive(false);
    co_await Seconds{kUnlockTime};

    co_await INextLevelRotation();
    fireEffect->SetActive(false);
    NextLevelEnd();
}

float LevelCtrl::GetTargetScale() const {
    return LogicCtrl::IsColorBox(Rules().GetTargetLevel() - 1) ? kColorBoxScale : kPlainBoxScale;
}

void LevelCtrl::SmallBoxBomb() {
    const int lowestKept = LogicCtrl::GetMinBoxLevel(Rules().GetTargetLevel() - 1);
    // BombAway shortens levelBoxList, so the walk needs a copy. A box of exactly lowestKept stays.
    for (const Ref<BoxObj>& box : NewestFirst()) {
        if (box && box->GetCurLevel() < lowestKept) BombAway(*box, kSmallBoxLinger);
    }
}

// Turns the table without a winning flight. NextLevelEnd is not called here, so the level is left
// in GameWin with saving stopped.
void LevelCtrl::StartNextLevelAni() {
    StartRoutine(INextLevelRotation());
}

Routine LevelCtrl::INextLevelRotation() {
    ceilingObj->CloseWall();
    ceilingObj2->CloseWall();
    BoardSave().StopSave();
    levelState = LevelState::GameWin;
    Services().Vibrate(kTurnVibration);
    ForEachBody([](BoxObj&, Rigidbody& body) { body.velocity = Tuning().upSpeed; });

    const Vec3 restPosition = deskObj->LocalPosition();
    co_await MoveDesk(deskObj, -kDeskStep);
    Services().PlaySound("turnOver");
    // turnOutSpeed has to be above 0, or the loop does not end. At 10 degrees a frame the two full
    // turns take 72 frames; at 7 they take 103 and overshoot to 721 degrees, which SetLocalEuler
    // puts right below.
    for (float turned = 0; turned < kTurnDegrees; turned += Tuning().turnOutSpeed) {
        deskObj->Rotate(AngleAxis(Tuning().turnOutSpeed, kUp));
        co_await NextFrame{};
    }
    // The bar runs in a routine of its own that is not awaited, so the turn goes on while it waits
    // and moves.
    if (IsSpaceModel()) StartPushBar();
    co_await Seconds{kPauseAfterTurn};
    co_await MoveDesk(deskObj, kDeskStep);

    // A hammer may have tilted the desk on the way, and steps add up their rounding.
    deskObj->SetLocalPosition(restPosition);
    deskObj->SetLocalEuler(kDeskAtRest);
    co_await NextFrame{};
}

void LevelCtrl::StartPushBar() {
    StartRoutine(IStartPushBar());
}

Routine LevelCtrl::IStartPushBar() {
    co_await Seconds{Tuning().pushBarDelayTime};
    pushBar->SetActive(true);
    co_await Over(Tuning().pushBarTime,
                  [this](float t) { pushBar->SetLocalPosition(mix(kPushBarTop, kPushBarBottom, t)); });
    co_await Seconds{kPushBarHold};
    pushBar->SetActive(false);
    ceilingObj->ForceShowWall();
}

// The last step of INextLevelAni. winSequence passes to IResetGame, so StartAni and a revive still
// find a win under way during the delay.
void LevelCtrl::NextLevelEnd() {
    winSequence = StartRoutine(IResetGame());
}

Routine LevelCtrl::IResetGame() {
    PlayLockRecovery();
    co_await Seconds{kNextLevelDelay};
    // The new level is in place before saving goes on, so no save catches the table between two
    // levels.
    ResetGame();
    ceilingObj->AutoShow();
    ceilingObj2->AutoShow();
    BoardSave().ContinuesSave();
    Rules().TryUpdateUser();
}

Routine LevelCtrl::CheckStartGame() {
    const float line = startCheck->LocalPosition().y;
    // The list can change during the waits, so a copy is walked and each box is tested when its
    // turn comes.
    const std::vector<Ref<BoxObj>> boxes = levelBoxList;
    std::size_t putBack = 0;
    for (const Ref<BoxObj>& box : boxes) {
        if (!box || !box->rigidbody || box->Object().LocalPosition().y <= line) continue;
        // The four slots are used in turn, and the fifth box gets the first one again.
        const float x = startPosArray[putBack++ % startPosArray.size()]->LocalPosition().x;
        box->Object().SetLocalPosition({x, line + kPutBackLift, 0});
        box->Object().SetLocalRotation(kNoRotation);
        co_await Seconds{kPutBackPeriod};
    }
    // With nothing to put back the routine ends without waiting; three boxes take 3 * 0.1 + 1 =
    // 1.3 seconds.
    if (putBack > 0) co_await Seconds{kPutBackSettle};
}

void LevelCtrl::OpenBottomObstacle() {
    obstacleAni->Play("Shuazi");
    bottomColider->SetActive(false);
    fireEffect->SetActive(true);
}

}  // namespace volleyn
