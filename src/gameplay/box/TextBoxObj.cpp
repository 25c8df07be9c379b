/*
 * Waits a second after the start, works out once an axis square to the way from otherObj, then
 * flips the model about it without end, pausing after each flip.
 */
#include "gameplay/box/TextBoxObj.h"

#include "core/logging/Log.h"
#include "gameplay/box/Flip.h"
#include "gameplay/box/NormalResCtrl.h"
#include "platform/render/MeshRenderer.h"

namespace volleyn {
namespace {

constexpr float kStartDelay = 1;
constexpr float kPause = 4;

}  // namespace

void TextBoxObj::Start() {
    SetTimer("StartRotation", kStartDelay, [this] { StartRoutine(IRotation(SpinAxis())); });
}

Vec3 TextBoxObj::SpinAxis() const {
    const Vec3 way = Object().LocalPosition() - otherObj->LocalPosition();
    // A quarter turn in the xy plane: a way of (1, 0, 0) gives (0, 1, 0).
    const Vec3 square = Normalized({-way.y, way.x, 0});
    // The inverse rotation carries the axis from the parent's space into the object's own.
    const Vec3 own = inverse(Object().Rotation()) * square;
    Log::printc(square, own);
    return {own.x, own.y, 0};
}

Routine TextBoxObj::IRotation(Vec3 axis) {
    modelObj->Require<MeshRenderer>().OwnMaterial().SetMainTexture(Looks().matTextureList.at(0));
    Log::printc(-axis, -Normalized(axis), length(axis));
    while (true) {
        co_await PlayFlip({.model = modelObj, .axis = -Normalized(axis)});
        co_await Seconds{kPause};
        co_await NextFrame{};
    }
}

}  // namespace volleyn
