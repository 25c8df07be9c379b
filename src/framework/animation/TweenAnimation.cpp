#include "framework/animation/TweenAnimation.h"

#include <algorithm>

#include "framework/animation/InterpolatorFactory.h"
#include "framework/animation/UIAnimationManager.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

constexpr float kSpringTolerance = 1;
constexpr float kShortestSpringTravel = 0.5f;

}  // namespace

void TweenAnimation::Start(Ref<GameObject> target) {
    startWithGameObject = static_cast<bool>(target);
    go = target;
    if (target) name = target->name;
    if (!std::exchange(inited, true)) {
        EnsureInterpolator();
        NotifyStart();
        OnInit(target, spring.has_value());
    }
    UIAnimationManager::StartAnimation(shared_from_this());
}

void TweenAnimation::Sequence(std::initializer_list<std::shared_ptr<TweenAnimation>> tweens) {
    for (TweenAnimation* previous = nullptr; const auto& tween : tweens) {
        if (previous) previous->nextAnimation = tween;
        previous = tween.get();
    }
}

void TweenAnimation::EnsureInterpolator() {
    if (durationSeconds > 0) {
        easing = InterpolatorFactory::Get(interpolator);
        spring.reset();
    } else if (!spring) {
        spring.emplace(0, Damping::AnimationFriction).SetTolerance(kSpringTolerance);
    }
}

void TweenAnimation::SetDampingSpeed(float overshoot, float speedScale) {
    EnsureInterpolator();
    if (spring) spring->SetFriction(overshoot, speedScale * Damping::AnimationFriction);
}

void TweenAnimation::SetDampingValueDelta(float valueDelta1, float valueDelta2) {
    EnsureInterpolator();
    if (spring) springTravel = std::max({std::abs(valueDelta1), std::abs(valueDelta2), kShortestSpringTravel});
}

void TweenAnimation::Reset() {
    if (!easing && !spring) EnsureInterpolator();
    curRepeatCount = 0;
    BeginPlay(-startDelaySeconds, false);
}

void TweenAnimation::BeginPlay(float startTime, bool backwards) {
    time = startTime;
    reverse = backwards;
    if (spring) spring->Reset(reverse ? springTravel : 0, 0, reverse ? 0 : springTravel);
}

float TweenAnimation::EasedProgress() const {
    const float t = durationSeconds > 0 ? Clamp01(time / durationSeconds) : 1;
    return easing->Interpolate(reverse ? 1 - t : t);
}

bool TweenAnimation::Animate(float dt) {
    time += dt;
    if (time < 0) return false;
    const float progress = spring ? spring->Next(dt) / springTravel : EasedProgress();
    const bool isOver = spring ? spring->Finished() : time >= durationSeconds;
    DoAnimation(progress);
    NotifyStep();
    if (!isOver) return false;

    if (repeatCount < 0 || ++curRepeatCount < repeatCount) {
        BeginPlay(0, reverse != reverseRepeat);
        return false;
    }
    NotifyEnd();
    if (nextAnimation) nextAnimation->Start(go);
    return true;
}

}  // namespace volleyn
