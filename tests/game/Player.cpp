/*
 * Plays the game unattended. PlayUntil repeats Act, which clicks a listed button, waits a frame or
 * launches the waiting box. For a launch, ChooseDrag takes a random direction or the best of those
 * that BestAim tries out on a simple model of the table, and Shoot turns it into pointer events.
 */
#include "game/Player.h"

#include <limits>

#include "game/Play.h"
#include "scenes/table/Table.h"
#include "support/Screenful.h"

namespace volleyn {
namespace {

/// Degrees to either side of straight ahead.
constexpr float kWidestAim = 55;
// Together with the range this limits a trial to about 80 steps.
constexpr float kSightStep = 0.2f;
constexpr float kSightRange = 16;

Vec3 Heading(float degrees) {
    return AngleAxis(degrees, kUp) * kForward;
}

float HalfSizeOf(const BoxObj& box) {
    return box.GetBoxWidth() * box.Object().LocalScale().x;
}

/// How good a launch in that direction looks, following it off the side walls: best a square hit on a like box, and
/// else a long way, which packs the table.
float Promise(const BoxObj& waiting, const std::vector<BoxObj*>& boxes, Vec3 heading) {
    const float reach = HalfSizeOf(waiting);
    Vec3 at = waiting.Object().Position();
    for (float way = 0; way < kSightRange && at.z < Table::kFar - reach; way += kSightStep) {
        at += heading * kSightStep;
        // Turns the heading only while it points outwards. Otherwise a box still beyond the limit
        // after a bounce would be turned back into the wall.
        if (std::abs(at.x) > Table::kHalfWidth - reach && at.x * heading.x > 0) heading.x = -heading.x;
        for (const BoxObj* box : boxes) {
            const Vec3 offset = Flat(box->Object().Position() - at);
            if (length(offset) > 1.1f * (reach + HalfSizeOf(*box))) continue;
            const bool isLike = waiting.IsAllLevel() || box->GetCurLevel() == waiting.GetCurLevel();
            // A square hit on a like box after 4 units gives 100 + 10 - 4 = 106, and one at 45
            // degrees about 103. Among boxes in reach at the same step, the first in the list
            // decides.
            return isLike ? 100 + 10 * dot(Normalized(offset), heading) - way : at.z - way / 4;
        }
    }
    // Nothing was met, so depth counts by half: z = 8 gives 4, where stopping at a box there after
    // 8 units gives 6.
    return at.z / 2;
}

float BestAim(const BoxObj& waiting) {
    const std::vector<BoxObj*> boxes = Boxes();
    std::pair best{std::numeric_limits<float>::lowest(), 0.0f};
    for (float degrees = -kWidestAim; degrees <= kWidestAim; ++degrees) {
        // Pairs compare by score first, so equal scores go to the larger angle.
        best = std::max(best, {Promise(waiting, boxes, Heading(degrees)), degrees});
    }
    return best.second;
}

}  // namespace

bool Player::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the clock, so it still wins when it comes true at the
    // deadline.
    for (const double end = Time().SinceStart() + seconds; !condition(); Act()) {
        if (Time().SinceStart() >= end) return false;
    }
    return true;
}

void Player::Act() {
    if (ClickSomething()) return;
    const bool canLaunch = GameCtrl::sInstance && TheLevel().IsHasThrowBox() && OpenPanels().empty();
    // Counts frames in a row: anything that prevents a launch starts the thinking time again.
    framesLooked = canLaunch ? framesLooked + 1 : 0;
    if (framesLooked < FramesIn(thinkTime)) return harness.RunFrames();

    framesLooked = 0;
    ++launches;
    Shoot(harness, ChooseDrag());
}

bool Player::ClickSomething() {
    constexpr int kGlancePeriod = 15;
    if (Time().Frame() % kGlancePeriod != 0) return false;
    for (const std::string& path : buttons) {
        for (GameObject* button : ObjectsAt(path)) {
            if (!button->IsActive() || !WhyNotClickable(*button).empty()) continue;
            harness.Tap(MiddleOf(*button));
            return true;
        }
    }
    return false;
}

Vec2 Player::ChooseDrag() {
    const float aim = aims ? BestAim(*TheLevel().GetThrowObj()) : random.Float(-kWidestAim, kWidestAim);
    const Vec3 heading = Heading(aim + random.Float(-wobble, wobble));
    // The drag pulls back against the heading, so straight ahead (0, 1) becomes a drag between (0,
    // -0.6) and (0, -2).
    return Vec2{heading.x, heading.z} * -random.Float(0.6f, 2);
}

}  // namespace volleyn
