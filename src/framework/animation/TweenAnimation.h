#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "core/util/Damping.h"
#include "framework/animation/Interpolator.h"
#include "framework/animation/UIAnimation.h"

namespace volleyn {

/// Drives a progress from 0 to 1: over a duration through an interpolator or, when it has no duration at its first
/// start, on a spring. Make it with std::make_shared.
class TweenAnimation : public UIAnimation, public std::enable_shared_from_this<TweenAnimation> {
public:
    static constexpr float DURATION_DEFAULT = 0.35f;

    /// A tween that is started again keeps acting on what it took from its first target.
    void Start(Ref<GameObject> target = {});
    /// Chains the tweens, so that starting the first plays them all on its target.
    static void Sequence(std::initializer_list<std::shared_ptr<TweenAnimation>> tweens);

    void SetDampingSpeed(float overshoot, float speedScale);
    /// How far the animated values travel. The spring comes to rest within one of their units.
    void SetDampingValueDelta(float valueDelta1, float valueDelta2);
    void EnsureInterpolator();

    bool Animate(float dt) override;
    bool IsTargetEnabled() const override { return !startWithGameObject || go; }
    void Reset() override;

    /// A text for InterpolatorFactory::Get.
    std::string interpolator;
    float durationSeconds = 0;
    float startDelaySeconds = 0;
    /// How often it plays: 0 counts as once, and less as for ever.
    int repeatCount = 0;
    bool reverseRepeat = false;
    std::shared_ptr<TweenAnimation> nextAnimation;

protected:
    virtual void OnInit(Ref<GameObject> /*target*/, bool /*damping*/) {}
    /// On a spring that overshoots, t goes beyond 0 and 1.
    virtual void DoAnimation(float /*t*/) {}

private:
    float EasedProgress() const;
    void BeginPlay(float startTime, bool backwards);

    float time = 0;
    int curRepeatCount = 0;
    bool inited = false;
    bool reverse = false;
    bool startWithGameObject = false;

    std::shared_ptr<Interpolator> _interpolator;
    std::optional<Damping> _damping;
    float _dampingDelta = 500;
};

}  // namespace volleyn
