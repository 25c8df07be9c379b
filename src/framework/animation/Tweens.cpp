/*
 * Writes a tween's progress to an object's alpha, rotation, scale or position: OnInit keeps hold
 * of the target and tells a spring how far it travels, and DoAnimation applies the blend of start
 * and end.
 */
#include "framework/animation/Tweens.h"

#include "platform/scene/GameObject.h"

namespace volleyn {

void AlphaAnimation::OnInit(Ref<GameObject> target, bool damping) {
    // The spring rests within one unit, so a fade from 0 to 1 is given a travel of 255 and settles
    // within 1/255.
    constexpr float kAlphaSteps = 255;
    if (target) component = GetAlphaComponent(*target);
    if (damping) SetDampingValueDelta((mEndAlpha - mStartAlpha) * kAlphaSteps, 0);
}

void AlphaAnimation::DoAnimation(float t) {
    ApplyAlphaToComponent(component, Clamp01(mix(mStartAlpha, mEndAlpha, t)));
}

void RotateAnimation::OnInit(Ref<GameObject> target, bool damping) {
    tr = target;
    if (damping) SetDampingValueDelta(mEndAngle - mStartAngle, 0);
}

void RotateAnimation::DoAnimation(float t) {
    if (tr) tr->SetLocalRotation(AngleAxis(mix(mStartAngle, mEndAngle, t), mAxis));
}

void PlanarAnimation::OnInit(Ref<GameObject> target, bool damping) {
    tr = target;
    if (damping) SetDampingValueDelta(mEndX - mStartX, mEndY - mStartY);
}

void ScaleAnimation::DoAnimation(float t) {
    if (tr) tr->SetLocalScale({ValueAt(t), tr->LocalScale().z});
}

void TranslateAnimation::DoAnimation(float t) {
    if (tr) tr->SetLocalPosition({ValueAt(t), tr->LocalPosition().z});
}

}  // namespace volleyn
