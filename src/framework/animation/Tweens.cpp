#include "framework/animation/Tweens.h"

#include "platform/scene/GameObject.h"

namespace volleyn {

void AlphaAnimation::OnInit(Ref<GameObject> target, bool hasSpring) {
    constexpr float kAlphaSteps = 255;
    if (target) component = GetAlphaComponent(*target);
    if (hasSpring) SetDampingValueDelta((mEndAlpha - mStartAlpha) * kAlphaSteps, 0);
}

void AlphaAnimation::DoAnimation(float t) {
    ApplyAlphaToComponent(component, Clamp01(mix(mStartAlpha, mEndAlpha, t)));
}

void TransformAnimation::OnInit(Ref<GameObject> target, bool hasSpring) {
    tr = target;
    if (hasSpring) SetDampingValueDelta(end.x - start.x, end.y - start.y);
}

void TransformAnimation::DoAnimation(float t) {
    if (tr) Apply(*tr, mix(start, end, t));
}

void RotateAnimation::Apply(GameObject& target, Vec2 value) const {
    target.SetLocalRotation(AngleAxis(value.x, mAxis));
}

void ScaleAnimation::Apply(GameObject& target, Vec2 value) const {
    target.SetLocalScale({value, target.LocalScale().z});
}

void TranslateAnimation::Apply(GameObject& target, Vec2 value) const {
    target.SetLocalPosition({value, target.LocalPosition().z});
}

}  // namespace volleyn
