#pragma once

#include "framework/animation/TweenAnimation.h"

namespace volleyn {

class AlphaAnimation : public TweenAnimation {
public:
    AlphaAnimation(float startAlpha, float endAlpha) : mStartAlpha(startAlpha), mEndAlpha(endAlpha) {}

private:
    void OnInit(Ref<GameObject> target, bool hasSpring) override;
    void DoAnimation(float t) override;

    float mStartAlpha;
    float mEndAlpha;
    AlphaComponent component;
};

/// A tween of the target's place, along one or two dimensions.
class TransformAnimation : public TweenAnimation {
protected:
    TransformAnimation(Vec2 start, Vec2 end) : start(start), end(end) {}

    virtual void Apply(GameObject& target, Vec2 value) const = 0;

private:
    void OnInit(Ref<GameObject> target, bool hasSpring) override;
    void DoAnimation(float t) override;

    Vec2 start;
    Vec2 end;
    Ref<GameObject> tr;
};

class RotateAnimation : public TransformAnimation {
public:
    RotateAnimation(float startAngle, float endAngle) : TransformAnimation({startAngle, 0}, {endAngle, 0}) {}

    void SetAxis(Vec3 axis) { mAxis = axis; }

private:
    void Apply(GameObject& target, Vec2 value) const override;

    Vec3 mAxis = kForward;
};

class ScaleAnimation : public TransformAnimation {
public:
    ScaleAnimation(Vec2 start, Vec2 end) : TransformAnimation(start, end) {}

private:
    void Apply(GameObject& target, Vec2 value) const override;
};

class TranslateAnimation : public TransformAnimation {
public:
    TranslateAnimation(Vec2 start, Vec2 end) : TransformAnimation(start, end) {}

private:
    void Apply(GameObject& target, Vec2 value) const override;
};

}  // namespace volleyn
