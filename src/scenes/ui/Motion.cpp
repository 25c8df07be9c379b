/*
 * Gives an object an Animator with one state whose pose is worked out from the time alone. Turn,
 * Pulse and Bob are poses passed to Loop, while Pop makes its own state that does not repeat. The
 * poses hold their object by reference, which works because the Animator sits on that same object.
 */
#include "scenes/ui/Motion.h"

#include <cmath>
#include <numbers>

#include "platform/math/Ease.h"
#include "platform/scene/Animator.h"

namespace volleyn::Motion {

void Loop(GameObject& object, float period, std::function<void(float phase)> pose) {
    // The period is a divisor and must not be zero.
    object.Add<Animator>().AddState(
        "Idle", {.duration = period, .loop = true, .pose = [=](float time) { pose(time / period); }});
}

float Wave(float phase) {
    return std::sin(phase * 2 * std::numbers::pi_v<float>);
}

void Turn(GameObject& object, float period) {
    Loop(object, period, [&object](float phase) { object.SetLocalEuler({0, 0, -360 * phase}); });
}

void Pulse(GameObject& object, float period, float growth) {
    // This sets the scale outright, so a scale given to the object before is lost. A growth of
    // 0.07 swings it between 0.93 and 1.07.
    Loop(object, period, [&object, growth](float phase) { object.SetLocalScale(1 + growth * Wave(phase)); });
}

void Pop(GameObject& object, float duration) {
    const auto pose = [&object, duration](float time) { object.SetLocalScale(Ease::OutBack(time / duration)); };
    object.Add<Animator>().AddState("Pop", {.duration = duration, .pose = pose});
}

void Bob(GameObject& object, float period, float height) {
    // The resting place is read once, here, so the object has to be in position before the call.
    Loop(object, period, [&object, height, rest = object.Rect().AnchoredPosition()](float phase) {
        object.Rect().SetAnchoredPosition(rest + Vec2(0, height * Wave(phase)));
    });
}

}  // namespace volleyn::Motion
