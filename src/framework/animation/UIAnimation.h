#pragma once

#include <functional>
#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace volleyn {

class CanvasGroup;
class Graphic;
class UIAnimation;

using OnAnimationStartDelegate = std::function<void(UIAnimation&)>;
using OnAnimationDelegate = std::function<void(UIAnimation&)>;
using OnAnimationEndDelegate = std::function<void(UIAnimation&)>;

/// Hears the animations of the object that carries it.
class UIAnimationListener : public Component {
public:
    virtual void OnAnimationStart(UIAnimation&) {}
    virtual void OnAnimation(UIAnimation&) {}
    virtual void OnAnimationEnd(UIAnimation&) {}
};

/// Something that UIAnimationManager steps once a frame. The manager shares it with whoever started it.
class UIAnimation {
public:
    /// What fades an object: the graphic if there is one, or else the group.
    struct AlphaComponent {
        Ref<Graphic> graphic;
        Ref<CanvasGroup> canvasGroup;
    };

    static constexpr int DEFAULT_FPS = 24;

    virtual ~UIAnimation() = default;

    /// Advances by dt seconds, and tells whether the animation has ended.
    virtual bool Animate(float /*dt*/) { return true; }
    virtual bool IsTargetEnabled() const { return static_cast<bool>(go); }
    virtual void Reset() {}
    /// Leaves the target as it stands; no listener hears an end.
    void Stop() { stopped = true; }

    // With `center`, each gives the shift that makes a turn or a scaling about the pivot act about the point instead.
    static Vec2 Rotate(float degrees, Vec2 point, bool center = false);
    static Vec2 Scale(Vec2 factors, Vec2 point, bool center = false);

    /// An image without children fades itself; any other object gets a canvas group.
    static AlphaComponent GetAlphaComponent(GameObject& object);
    static float GetAlphaFromComponent(const GameObject& object);
    static void ApplyAlphaToComponent(const AlphaComponent& component, float alpha);

    OnAnimationStartDelegate startListener;
    /// Called after every step.
    OnAnimationDelegate animationListener;
    OnAnimationEndDelegate endListener;
    bool isClickAnimation = false;
    bool stopped = false;
    std::string name;
    Ref<GameObject> go;

protected:
    /// Finds the target's listener component, and tells it of the start.
    void GreetListenerComponent();
    void NotifyStep();
    void NotifyEnd();

private:
    Ref<UIAnimationListener> uiAnimationListener;
};

}  // namespace volleyn
