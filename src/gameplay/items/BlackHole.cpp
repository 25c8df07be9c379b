#include "gameplay/items/BlackHole.h"

#include <algorithm>
#include <cmath>

#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"

namespace volleyn {
namespace {

constexpr float kPull = 30;
// It leaves alone what is nearly in line with it, and what is far below it.
constexpr float kCalmHalfWidth = 0.3f;
constexpr float kReachBelow = 1;

}  // namespace

void BlackHole::Update() {
    TheLevel().ForEachBody([center = Object().Position()](const BoxObj& box, Rigidbody& body) {
        const Vec3 way = center - box.Object().Position();
        if (std::abs(way.x) < kCalmHalfWidth || way.y > kReachBelow) return;
        body.AddForce(Normalized({way.x, std::min(way.y, 0.0f), way.z}) * kPull);
    });
}

}  // namespace volleyn
