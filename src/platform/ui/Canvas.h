#pragma once

#include "platform/scene/Roster.h"
#include "platform/ui/Element.h"

namespace volleyn {

/// The top of a tree of interface elements, which are drawn depth first: later siblings over earlier ones.
///
/// A root canvas rests at the world's origin and covers the screen, so the interface's world space is in design units
/// from the screen's centre. A canvas inside another matters only when it overrides the sorting.
class Canvas : public Element {
public:
    /// The screen is at least this large in design units, and exactly so on one axis.
    static constexpr Vec2 kDesignSize{1080, 1920};

    /// Pixels to a design unit.
    static float ScaleFactor();
    /// The screen's size in design units.
    static Vec2 Size();

    static Vec2 ScreenToWorld(Vec2 point);
    static Vec2 WorldToScreen(Vec2 point);
    /// The point of the object's own space that lies under a screen point.
    static Vec2 ScreenToLocal(const GameObject& object, Vec2 point);
    /// The screen points that the object's rectangle spans.
    static Rect ScreenRect(GameObject& object);

    static Roster<Canvas>& Running();
    bool IsRoot() const;

    void Influence(Inherited& inherited) const override;

    /// Higher orders are drawn later and hit first. Equal ones keep the order of the hierarchy.
    int sortingOrder = 0;
    /// Gives a canvas inside another its own sorting order, and frees it from the masks above it.
    bool overrideSorting = false;

private:
    void OnEnable() override;
    void OnDisable() override { Running().Remove(*this); }
    void Update() override { FitScreen(); }
    void FitScreen();
};

}  // namespace volleyn
