/*
 * Declares tweens that move one property of a target between two ends fixed at construction. The
 * target arrives through OnInit on the first start, and DoAnimation then maps progress 0 to the
 * start and 1 to the end. Scaling and translation share their ends and their blending through
 * PlanarAnimation, and differ in the property they write.
 */
#pragma once

#include "framework/animation/TweenAnimation.h"

namespace volleyn {

class AlphaAnimation : public TweenAnimation {
public:
    AlphaAnimation(float startAlpha, float endAlpha) : mStartAlpha(startAlpha), mEndAlpha(endAlpha) {}

private:
    void OnInit(Ref<GameObject> target, bool damping) override;
    void DoAnimation(float t) override;

    float mStartAlpha;
    float mEndAlpha;
    AlphaComponent component;
};

class RotateAnimation : public TweenAnimation {
public:
    RotateAnimation(float startAngle, float endAngle) : mStartAngle(startAngle), mEndAngle(endAngle) {}

    // The axis is read at each step, so a change during play shows at the next one.
    void SetAxis(Vec3 axis) { mAxis = axis; }

private:
    void OnInit(Ref<GameObject> target, bool damping) override;
    void DoAnimation(float t) override;

    float mStartAngle;
    float mEndAngle;
    Vec3 mAxis = kForward;
    Ref<GameObject> tr;
};

/// A tween of the x and the y of something in the target's transform.
class PlanarAnimation : public TweenAnimation {
public:
    PlanarAnimation(float startX, float startY, float endX, float endY)
        : mStartX(startX), mStartY(startY), mEndX(endX), mEndY(endY) {}

protected:
    // The blend is not clamped: from 0 to 100, a t of 1.1 gives 110.
    Vec2 ValueAt(float t) const { return {mix(mStartX, mEndX, t), mix(mStartY, mEndY, t)}; }

    Ref<GameObject> tr;

private:
    void OnInit(Ref<GameObject> target, bool damping) override;

    float mStartX, mStartY;
    float mEndX, mEndY;
};

class ScaleAnimation : public PlanarAnimation {
public:
    using PlanarAnimation::PlanarAnimation;

private:
    void DoAnimation(float t) override;
};

class TranslateAnimation : public PlanarAnimation {
public:
    using PlanarAnimation::PlanarAnimation;

private:
    void DoAnimation(float t) override;
};

}  // namespace volleyn
