#pragma once

#include <vector>

#include "platform/base/Static.h"
#include "platform/math/Curve.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace volleyn {

/// The tuning values of a play scene. Times are seconds.
class MoveConfig : public Component {
public:
    static inline Static<Ref<MoveConfig>> sInstance;

    /// Takes over the values that the resource "Tuning/" + name holds. Throws FatalError for a broken one.
    void Load(std::string_view name);

    // A launch has the speed (shootForce + shootK * aim distance) * shootCurve(sideways part of the aim).
    float shootForce = 0;
    float shootK = 0;
    Curve shootCurve;

    // The spin of a merged box: turns and swelling by progress. It lasts twice rotationT.
    Curve rotationCurves;
    Curve scaleCurves;
    float rotationT = 0;

    // The push of a merge, by combo, and of the bomb.
    bool isOpenBoom = false;
    std::vector<float> boomForce;
    std::vector<float> boomRadiu;
    float bombItemForce = 0;
    float boomItemRadiu = 0;
    // The blast's scale for the largest size class, and what each class below takes off.
    float bombBeginScale = 2;
    float bombScaleK = 0.04f;

    // The table turn after a win.
    Vec3 upSpeed{};
    /// Degrees a frame.
    float turnOutSpeed = 0;
    float pushBarDelayTime = 0;
    float pushBarTime = 1;

    // The hammer.
    Vec3 shakeForce{};
    Vec3 shakeForceMax{};
    float shakeDeskTime = 0.5f;
    float targetAngle = 80;
    float shakeDeskWaitTime = 0.2f;
    /// A jumping box is back once it is below this height.
    float shakeHeight = 7;
    // How far the hammer and the bomb shake the camera.
    float shakeA = 0.1f;
    float shakeA2 = 0.1f;

    // The speed-up area: per cent gained, how long it stays, and the speed from which a box shows it.
    int speedUpK = 0;
    float speedTime = 5;
    float speedMinZ = 20;

    // The black hole: inward speed, sideways speed and how long it pulls.
    float centralK = 1;
    float moveK = 1;
    float blackHoleTime = 3;

private:
    void Awake() override { sInstance = this; }
};

/// MoveConfig::sInstance.
inline MoveConfig& Tuning() {
    return *MoveConfig::sInstance.Value();
}

}  // namespace volleyn
