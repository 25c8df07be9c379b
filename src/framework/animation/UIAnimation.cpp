/*
 * Provides what the kinds of animation share: shifts for turning and scaling about a point, access
 * to an object's alpha, and calls to listeners. GreetListenerComponent looks up the target's
 * listener component and must run before NotifyStep and NotifyEnd can reach it. Both tell that
 * component first and the animation's own callback second.
 */
#include "framework/animation/UIAnimation.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace volleyn {

Vec2 UIAnimation::Rotate(float degrees, Vec2 point, bool center) {
    const float cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
    const Vec2 turned{point.x * cos - point.y * sin, point.x * sin + point.y * cos};
    // Turning (10, 0) by 90 degrees gives (0, 10); the shift (10, -10) brings the point back to
    // where it was.
    return center ? point - turned : turned;
}

Vec2 UIAnimation::Scale(Vec2 factors, Vec2 point, bool center) {
    // At factor 2 a point at 10 moves to 20, and the shift (1 - 2) * 10 = -10 undoes that.
    return (center ? 1.0f - factors : factors) * point;
}

UIAnimation::AlphaComponent UIAnimation::GetAlphaComponent(GameObject& object) {
    if (object.ChildCount() == 0) {
        if (auto* image = object.Get<Image>()) return {.graphic = image};
        if (auto* image = object.Get<RawImage>()) return {.graphic = image};
    }
    return {.canvasGroup = object.GetOrAdd<CanvasGroup>()};
}

// Adds no component; an object with neither group nor graphic counts as opaque.
float UIAnimation::GetAlphaFromComponent(const GameObject& object) {
    if (const auto* group = object.Get<CanvasGroup>()) return group->alpha;
    const auto* graphic = object.Get<Graphic>();
    return graphic ? graphic->color.a : 1;
}

void UIAnimation::ApplyAlphaToComponent(const AlphaComponent& component, float alpha) {
    if (component.graphic) {
        component.graphic->SetAlpha(alpha);
    } else if (component.canvasGroup) {
        component.canvasGroup->alpha = alpha;
    }
}

void UIAnimation::GreetListenerComponent() {
    uiAnimationListener = go ? go->Get<UIAnimationListener>() : nullptr;
    if (uiAnimationListener) uiAnimationListener->OnAnimationStart(*this);
}

void UIAnimation::NotifyStep() {
    if (uiAnimationListener) uiAnimationListener->OnAnimation(*this);
    if (animationListener) animationListener(*this);
}

void UIAnimation::NotifyEnd() {
    if (uiAnimationListener) uiAnimationListener->OnAnimationEnd(*this);
    if (endListener) endListener(*this);
}

}  // namespace volleyn
