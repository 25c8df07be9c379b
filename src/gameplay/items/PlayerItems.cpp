/*
 * Runs the wild ball, the hammer and the black hole as routines that spread their work over many
 * frames, with a flag for each that IsUseItem reads. The wild ball flies to the launch position
 * and replaces the box waiting to be thrown. The hammer shakes the camera, strikes the boxes and
 * tilts the desk, and gives throwing back once the desk is level. The hole sends the boxes round
 * by setting their velocities.
 */
#include "gameplay/box/BoxClickArea.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/items/TopWall.h"
#include "gameplay/level/CheckFail.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/Hud.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/level/MoveConfig.h"
#include "gameplay/rules/GameServices.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"

namespace volleyn {
namespace {

constexpr float kWildFlightTime = 0.2f;

constexpr float kHammerWindUp = 1;
constexpr int kHammerVibration = 300;
constexpr Vec3 kHammerTumble{10};
constexpr float kHammerSettleTime = 3;
constexpr int kShakenFrames = 20;

constexpr Vec3 kHoleCenter{0, 5.13f, 1.62f};
constexpr float kHoleLightTime = 0.4f;
constexpr float kHoleClosingTime = 2;

Routine IShakeCamera(float delay, float amplitude) {
    if (delay > 0) co_await Seconds{delay};
    const Ref<GameObject> camera = Camera::Main()->Object();
    // Read after the delay, so the camera returns to where it stood when the shaking began. Each
    // offset starts from this position, so the offsets do not add up.
    const Vec3 rest = camera->LocalPosition();
    Random jitter(Time().Frame());
    for (int frame = 0; frame < kShakenFrames; ++frame) {
        camera->SetLocalPosition(rest + jitter.InsideUnitSphere() * amplitude);
        co_await NextFrame{};
    }
    camera->SetLocalPosition(rest);
}

Routine TiltDesk(Ref<GameObject> desk, Vec3 from, Vec3 to) {
    // One tilt takes half of shakeDeskTime, so the way there and the way back together take all of
    // it.
    co_await Over(Tuning().shakeDeskTime / 2, [&](float t) { desk->SetLocalEuler(mix(from, to, t)); });
}

void Swirl(const Ref<BoxObj>& box) {
    if (!box || !box->rigidbody) return;
    const Vec3 inwards = Flat(Normalized(kHoleCenter - box->Object().LocalPosition()));
    // The sum of two speeds at right angles: centralK towards the hole and moveK around it. It
    // replaces the old velocity, so repeated passes do not make a box faster and faster.
    box->rigidbody->velocity = inwards * Tuning().centralK + AngleAxis(90, kUp) * inwards * Tuning().moveK;
}

}  // namespace

bool LevelCtrl::IsUseItem(int itemID) const {
    return (itemID == 1 && isUseItem1) || (itemID == 2 && isUseItem2) || (itemID == 3 && isUseItemHole);
}

void LevelCtrl::UseItem1() {
    // One ball flies at a time, because the flight compares its ball with arrivingBox to learn
    // whether it is still wanted.
    if (arrivingBox) return;
    isUseItem1 = true;
    arrivingBox = Instantiate(*Looks().item1BoxObj, boxRoot.Get());
    arrivingBox->Object().SetLocalPosition(item1Pos->LocalPosition());
    arrivingBox->SetState(BoxState::create);
    // The collider stays off until the ball has arrived, so it cannot knock boxes about on its
    // way.
    arrivingBox->HideCollider();
    arrivingBox->SetLevel(kWildLevel);
    arrivingBox->SetAllLevel();
    Services().PlaySound("ranbowBall");
    Services().Upload103("volleyn_prop", "1");
    StartRoutine(IItem1Move2Target());
}

Routine LevelCtrl::IItem1Move2Target() {
    ShowThrowBox(false);
    // The click area lets go of the old box, which is destroyed when the ball arrives.
    clickArea->SetCurBox(nullptr);
    const Ref<BoxObj> ball = arrivingBox;
    const Vec3 start = ball->Object().LocalPosition();
    // The radius is scaled with the ball, so that its launch position fits its real size.
    const Vec3 target = LaunchPosition(BoxObj::kWildBallRadius * ball->Object().LocalScale().x);
    co_await Over(kWildFlightTime, [&](float t) {
        if (ball) ball->Object().SetLocalPosition(mix(start, target, t));
    });
    if (!ball || ball != arrivingBox) co_return;  // A win has called it off.

    arrivingBox = nullptr;
    // The old box stays hidden until now, so a flight that is called off has not cost the player
    // that box.
    if (curThrowObj) Destroy(curThrowObj->Object());
    ball->OpenCollider();
    SetThrowBox(*ball);
}

void LevelCtrl::ShowThrowBox(bool shown) {
    if (curThrowObj) curThrowObj->Object().SetActive(shown);
    // The light needs a box to shine on: with none to throw it stays off even when asked to show.
    lightEffect->SetActive(shown && curThrowObj);
}

void LevelCtrl::UseItem2() {
    isCanThrowBall = false;
    isUseItem2 = true;
    Services().Upload103("volleyn_prop", "2");
    OpenShakeEffect();
}

void LevelCtrl::OpenShakeEffect() {
    GameCtrl::sInstance->ShowChuiziObj();
    // The camera and the desk get the same delay, so the shaking begins together with the blow.
    StartRoutine(IShakeCamera(kHammerWindUp, Tuning().shakeA));
    StartRoutine(IShakeDesk(kHammerWindUp));
}

void LevelCtrl::ShakeCamera(float delay) {
    StartRoutine(IShakeCamera(delay, Tuning().shakeA2));
}

Routine LevelCtrl::IShakeDesk(float delay) {
    // The lid is taken away first, so that the struck boxes can rise past it.
    ceilingObj->CloseWall();
    co_await Seconds{delay};
    ShowThrowBox(false);
    // Repeated after the wind-up, so that throwing is off during the tilt whatever has happened in
    // the meantime.
    isCanThrowBall = false;
    StrikeDesk();

    const Vec3 tilted{Tuning().targetAngle, 0, 0};
    co_await TiltDesk(deskObj, kDeskAtRest, tilted);
    co_await Seconds{Tuning().shakeDeskWaitTime};
    co_await TiltDesk(deskObj, tilted, kDeskAtRest);
    isCanThrowBall = true;
    ShowThrowBox(true);
    ResetThrowBall();

    co_await Seconds{kHammerSettleTime};
    GameCtrl::sInstance->HideChuizi();
    // The item counts as in use for three seconds after throwing is allowed again, while the boxes
    // settle.
    isUseItem2 = false;
    // In spite of its name this brings the lid back, once no box is above it, unless the level has
    // been won.
    CloseCeilingObj();
}

void LevelCtrl::StrikeDesk() {
    GameCtrl::sInstance->ShowChuiziObj2();
    Services().Vibrate(kHammerVibration);
    ForEachBody([](const BoxObj& box, Rigidbody& body) {
        // Each body draws its own share between the two forces, so the boxes do not rise as one.
        body.AddForce(mix(Tuning().shakeForce, Tuning().shakeForceMax, Rng().Float()));
        box.Object().Rotate(FromEuler(Rng().Between(-kHammerTumble, kHammerTumble)));
    });
    Services().PlaySound("hammer");
}

void LevelCtrl::OpenBlackHole() {
    corBlackHole = StartRoutine(IBlackHole());
}

void LevelCtrl::StopBlackHole() {
    // A stopped routine does not reach its own last lines, so the flag and the hole are put back
    // here.
    StopRoutine(corBlackHole);
    isUseItemHole = false;
    holeObj->SetActive(false);
}

Routine LevelCtrl::IBlackHole() {
    isUseItemHole = true;
    TheHud().ShowHoleLight();
    Services().PlaySound("laser");
    co_await Seconds{kHoleLightTime};

    TheHud().CloseHoleLight();
    checkFailCtrl->CloseCheck();
    holeObj->SetActive(true);
    holeObj->Require<Animator>().Play("HoleOpen");
    Services().PlaySound("vortex");

    // One box a frame, and a pass that has begun is finished.
    std::size_t index = 0;
    // With five boxes and 12 frames the loop runs for 15, since the third pass is completed. The
    // size is read afresh each frame because boxes can come and go, and an empty list merely lets
    // the time pass.
    for (int framesLeft = FramesIn(Tuning().blackHoleTime); framesLeft > 0 || index > 0; --framesLeft) {
        if (index < levelBoxList.size()) Swirl(levelBoxList[index]);
        co_await NextFrame{};
        if (++index >= levelBoxList.size()) index = 0;
    }

    holeObj->Require<Animator>().Play("HoleDisapeared");
    co_await Seconds{kHoleClosingTime};
    holeObj->SetActive(false);
    isUseItemHole = false;
}

}  // namespace volleyn
