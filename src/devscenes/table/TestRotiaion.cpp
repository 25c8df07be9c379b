/*
 * Launches the body once, then loops without end: a full flip of the model, a reset and a pause.
 */
#include "devscenes/table/TestRotiaion.h"

#include "core/logging/Log.h"
#include "gameplay/box/BoxObj.h"
#include "gameplay/box/Flip.h"
#include "platform/physics/Rigidbody.h"

namespace volleyn {
namespace {

constexpr Vec3 kStartVelocity{0, 0, 10};
constexpr float kPause = 2;

}  // namespace

Vec3 TestRotiaion::GetFaVector(Vec3 vec) {
    return -BoxObj::GetFaVector(vec);
}

void TestRotiaion::Start() {
    for (const Vec3 way : {kForward, kUp, -kUp}) Log::printc("vector", ToEuler(LookRotation(way, {1, 0, 1})));
    StartRoutine(IRotation(GetFaVector(Object().LocalPosition() - target->LocalPosition())));
}

Routine TestRotiaion::IRotation(Vec3 directV) {
    Log::printc("directV", directV);
    Object().Require<Rigidbody>().velocity = kStartVelocity;
    while (true) {
        // For the vector that Start passes, this minus undoes the one in GetFaVector, so the flip
        // turns about what BoxObj::GetFaVector gives.
        co_await PlayFlip({.model = modelObj, .axis = -directV, .inWorld = true, .maxAngle = 360});
        // Starting each flip from no rotation keeps small errors of the last one from adding up.
        modelObj->SetLocalRotation(kNoRotation);
        co_await Seconds{kPause};
        co_await NextFrame{};
    }
}

}  // namespace volleyn
