/*
 * Turns and scales a model on its own through one spin, frame by frame, until the tuning's
 * rotation time is over.
 */
#include "gameplay/box/Flip.h"

#include "gameplay/level/MoveConfig.h"

namespace volleyn {

Routine PlayFlip(Flip flip) {
    const MoveConfig& tuning = Tuning();
    float lastAngle = 0;
    for (float passed = 0; passed < tuning.rotationT; passed += kFrameTime) {
        const float progress = passed / tuning.rotationT;
        const float angle = std::min(flip.maxAngle, tuning.rotationCurves(progress) * 360);
        // Only the change since the last frame is applied, which keeps the model's starting
        // rotation: 90 after 70 turns it by 20.
        const Quat turn = AngleAxis(angle - std::exchange(lastAngle, angle), flip.axis);
        flip.inWorld ? flip.model->RotateInWorld(turn) : flip.model->Rotate(turn);
        flip.model->SetLocalScale(1 + tuning.scaleCurves(progress));
        co_await NextFrame{};
    }
}

}  // namespace volleyn
