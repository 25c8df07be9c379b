/*
 * Aims a box and launches it. The aiming methods set shootDirect and shootDistance, from a drag,
 * in steps or towards the start position, and OnDropBall turns the two into a velocity. Dragging
 * and stepping also redraw the drop line, whereas aiming at the start position and resetting do
 * not. OnDropBall ends the aiming by hiding the line and the fire, and leaves timers behind for
 * the rest.
 */
#include <algorithm>
#include <cmath>

#include "core/logging/Log.h"
#include "gameplay/box/BoxObj.h"
#include "gameplay/box/ShootFire.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/Hud.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/level/MoveConfig.h"
#include "gameplay/rules/GameServices.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/render/Camera.h"

namespace volleyn {
namespace {

// Step aiming, in degrees from the x axis.
constexpr float kStraightAhead = 90;
constexpr float kAimStep = 45;
constexpr float kWidestTurn = 80;

// Seconds after the launch.
constexpr float kSaveDelay = 0.5f;
constexpr float kDropTime = 1;
constexpr float kNewTime = 2;

}  // namespace

void BoxObj::ChangeShootDirect2(float posX, float posZ) {
    const Vec3 drag{posX, 0, posZ};
    shootDistance = std::min(length(drag), maxShootDistance);
    // The shot goes against the drag, as with a slingshot: pulling to (0, -3) aims along positive
    // z with a distance of 3, or maxShootDistance if that is less.
    shootDirect = Normalized(-drag);
    // A drag of zero length has no direction, so the shot points forward.
    if (shootDirect == Vec3{}) shootDirect = kForward;
    Log::printc("shootDistance", shootDistance, shootDirect);

    // Subtracting the edge point in the shot's direction gives the opposite edge, where the fire
    // sits.
    const Vec3 rearEdge = Object().Position() - GetShootPos(GetHeight(), shootDirect);
    TheLevel().UpdateShootFire(rearEdge, shootDistance / maxShootDistance, AimRotation());
    TheHud().OpenDropLine();
    UpdateDrawLine();
}

void BoxObj::ChangeShootDirect(float directChange, float forceChange) {
    // The angle stays between 10 and 170 degrees. From 90, a change of 1 gives 135, and another
    // gives 170 in place of 180.
    shootSita =
        std::clamp(shootSita + directChange * kAimStep, kStraightAhead - kWidestTurn, kStraightAhead + kWidestTurn);
    shootDistance = std::clamp(shootDistance + forceChange, 0.0f, maxShootDistance);
    // The minus sign makes the angle grow from the x axis towards forward: 0 would be right and 90
    // is straight ahead.
    shootDirect = AngleAxis(-shootSita, kUp) * kRight;
    TheHud().OpenDropLine();
    UpdateDrawLine();
}

void BoxObj::ChangeShootDirect() {
    const Vec3 toSpot = Flat(TheLevel().startPos->LocalPosition() - Object().LocalPosition());
    // This distance is not capped by maxShootDistance, and the step angle is left as it was.
    shootDistance = length(toSpot);
    shootDirect = Normalized(toSpot);
}

void BoxObj::ResetShootDirect() {
    // The angle and the direction must agree, since the next step is counted from the angle.
    shootSita = kStraightAhead;
    shootDistance = 0;
    shootDirect = kForward;
}

float BoxObj::GetHeight() const {
    const Vec3 fromOutline = Object().Position() - leftPointTran->Position();
    return isAllLevel || LogicCtrl::IsColorBox(curLevel) ? fromOutline.x : fromOutline.z;
}

Vec3 BoxObj::GetShootPos(float r, Vec3 direct) const {
    const Vec3 flat = Flat(direct);
    // For a square outline, dividing by the larger part puts the point on the edge: with r = 1,
    // the direction (0.6, 0.8) gives (0.75, 1). With isAllLevel the outline is a circle, and the
    // point is (0.6, 0.8).
    const float reach = isAllLevel ? length(flat) : std::max(std::abs(flat.x), std::abs(flat.z));
    // A zero direction is returned as it is, which avoids dividing by zero.
    return reach > 0 ? flat * (r / reach) : flat;
}

float BoxObj::GetWidthX() const {
    return Object().Position().z - GetLeftX();
}

float BoxObj::GetLeftX() const {
    return leftPointTran->Position().z;
}

float BoxObj::GetRightX() const {
    return GetWidthX() + Object().Position().x;
}

// The table's plane as the screen shows it: a turn about the line of sight.
Quat BoxObj::AimRotation() const {
    return LookRotation(kForward, {shootDirect.x, shootDirect.z, 0});
}

void BoxObj::UpdateDrawLine() {
    const float halfSize = GetHeight();
    const Vec3 tip = Object().Position() + GetShootPos(halfSize, shootDirect) + kUp * halfSize;
    // The line takes its colour band from the same share of the full distance that a drag passes
    // to the fire.
    const int band = ShootFire::GetColorType(shootDistance / maxShootDistance);
    TheHud().DrawDropLine(Vec2(Camera::Main()->WorldToScreen(tip)), band, AimRotation());
}

void BoxObj::CloseDrawLine() {
    TheHud().CloseDropLine();
}

void BoxObj::OnDropBall() {
    isDropBall = isNewObj = true;
    if (isCashBox) Rules().ClearCashStep();
    SetState(BoxState::normal);
    CloseDrawLine();
    UpdateTrail();
    // The timers run out in the order of their delays, not of these lines: saving after 0.5, the
    // drop after 1 and the new object after 2.
    SetTimer("CloseDropBall", kDropTime, [this] { CloseDropBall(); });
    SetTimer("AddSaveData", kSaveDelay, [this] { AddSaveData(); });
    SetTimer("CloseNewObj", kNewTime, [this] { CloseNewObj(); });
    Services().PlaySound("shoot");

    const MoveConfig& tuning = Tuning();
    // The distance adds to a base force, so a shot with distance 0 still gets shootForce. With a
    // shootForce of 10, a shootK of 3 and a distance of 2, this is 16 before the curve. The curve
    // sees only the sideways share, so left and right shots are equal.
    const float force =
        (tuning.shootForce + shootDistance * tuning.shootK) * tuning.shootCurve(std::abs(shootDirect.x));
    Log::printc("force", force, shootDirect);
    // VelocityChange ignores the mass, so heavy and light boxes gain the same speed from the same
    // force.
    rigidbody->AddForce(force * shootDirect, ForceMode::VelocityChange);

    TheLevel().CloseLightEffect();
    TheLevel().shootFire->Object().SetActive(false);
    TheHud().ShowItemBtns();
}

}  // namespace volleyn
