/*
 * Runs a tween from its start through its repeats to the next one in the chain. Start binds the
 * target, does the one-time setup and hands the tween to UIAnimationManager, which calls Reset to
 * rewind it and Animate to advance it. Each step takes a progress from the spring if there is one,
 * or else from the clock and the interpolator, and passes it to DoAnimation.
 */
#include "framework/animation/TweenAnimation.h"

#include <algorithm>

#include "framework/animation/InterpolatorFactory.h"
#include "framework/animation/UIAnimationManager.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

constexpr float kSpringTolerance = 1;
// Keeps _dampingDelta above zero when start and end are equal, since Animate divides by it.
constexpr float kShortestSpringTravel = 0.5f;

}  // namespace

void TweenAnimation::Start(Ref<GameObject> target) {
    startWithGameObject = static_cast<bool>(target);
    go = target;
    if (target) name = target->name;
    // Only the first start gets here, so a restart calls neither OnInit nor the start listeners.
    // EnsureInterpolator goes first because OnInit is told whether a spring was chosen.
    if (!std::exchange(inited, true)) {
        EnsureInterpolator();
        GreetListenerComponent();
        if (go) go->SetActive(true);
        if (startListener) startListener(*this);
        OnInit(target, _damping.has_value());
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
        _interpolator = InterpolatorFactory::Get(interpolator);
        _damping.reset();
    } else if (!_damping) {
        _damping.emplace(0, Damping::AnimationFriction).SetTolerance(kSpringTolerance);
    }
}

void TweenAnimation::SetDampingSpeed(float overshoot, float speedScale) {
    EnsureInterpolator();
    if (_damping) _damping->SetFriction(overshoot, speedScale * Damping::AnimationFriction);
}

void TweenAnimation::SetDampingValueDelta(float valueDelta1, float valueDelta2) {
    EnsureInterpolator();
    if (_damping) _dampingDelta = std::max({std::abs(valueDelta1), std::abs(valueDelta2), kShortestSpringTravel});
}

void TweenAnimation::Reset() {
    if (!_interpolator && !_damping) EnsureInterpolator();
    curRepeatCount = 0;
    // The delay is negative time: Animate does nothing until the clock reaches 0.
    BeginPlay(-startDelaySeconds, false);
}

void TweenAnimation::BeginPlay(float startTime, bool backwards) {
    time = startTime;
    reverse = backwards;
    if (_damping) _damping->Reset(reverse ? _dampingDelta : 0, 0, reverse ? 0 : _dampingDelta);
}

float TweenAnimation::EasedProgress() const {
    const float t = durationSeconds > 0 ? Clamp01(time / durationSeconds) : 1;
    return _interpolator->Interpolate(reverse ? 1 - t : t);
}

bool TweenAnimation::Animate(float dt) {
    time += dt;
    if (time < 0) return false;
    const float progress = _damping ? _damping->Next(dt) / _dampingDelta : EasedProgress();
    const bool isOver = _damping ? _damping->Finished() : time >= durationSeconds;
    DoAnimation(progress);
    NotifyStep();
    if (!isOver) return false;

    // With repeatCount 3, the counts 1 and 2 play again and 3 ends it.
    if (repeatCount < 0 || ++curRepeatCount < repeatCount) {
        // The inequality flips the direction when reverseRepeat is set and keeps it otherwise.
        // Repeats do not wait for the start delay again.
        BeginPlay(0, reverse != reverseRepeat);
        return false;
    }
    NotifyEnd();
    if (nextAnimation) nextAnimation->Start(go);
    return true;
}

}  // namespace volleyn
