#include "gameplay/box/TextBoxObj.h"

#include "core/logging/Log.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/level/MoveConfig.h"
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
    const Vec3 square = Normalized({-way.y, way.x, 0});
    const Vec3 own = inverse(Object().Rotation()) * square;
    Log::printc(square, own);
    return {own.x, own.y, 0};
}

Routine TextBoxObj::IRotation(Vec3 axis) {
    modelObj->Require<MeshRenderer>().OwnMaterial().SetMainTexture(Looks().matTextureList.at(0));
    Log::printc(-axis, -Normalized(axis), length(axis));
    const MoveConfig& tuning = Tuning();
    while (true) {
        float lastAngle = 0;
        for (float passed = 0; passed < tuning.rotationT; passed += kFrameTime) {
            const float angle = tuning.rotationCurves(passed / tuning.rotationT) * 360;
            modelObj->Rotate(AngleAxis(angle - lastAngle, -Normalized(axis)));
            lastAngle = angle;
            modelObj->SetLocalScale(1 + tuning.scaleCurves(passed / tuning.rotationT));
            co_await NextFrame{};
        }
        co_await Seconds{kPause};
        co_await NextFrame{};
    }
}

}  // namespace volleyn
