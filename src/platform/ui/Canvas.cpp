/*
 * Converts between screen pixels and the interface's design units, and keeps root canvases as
 * large as the screen. Both directions use the same factor and centre, so they undo each other.
 * Running canvases are listed in a roster from OnEnable to OnDisable.
 */
#include "platform/ui/Canvas.h"

#include "platform/base/Static.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

Static<Roster<Canvas>> runningCanvases;

Vec2 ScreenCenter() {
    return Vec2(Screen::Size()) / 2.0f;
}

}  // namespace

float Canvas::ScaleFactor() {
    const Vec2 factors = Vec2(Screen::Size()) / kDesignSize;
    // The smaller factor makes the whole design area fit: 540 by 1200 pixels give 0.5 and 0.625,
    // so the factor is 0.5 and the size 1080 by 2400.
    return std::min(factors.x, factors.y);
}

Vec2 Canvas::Size() {
    return Vec2(Screen::Size()) / ScaleFactor();
}

Vec2 Canvas::ScreenToWorld(Vec2 point) {
    return (point - ScreenCenter()) / ScaleFactor();
}

Vec2 Canvas::WorldToScreen(Vec2 point) {
    return point * ScaleFactor() + ScreenCenter();
}

Vec2 Canvas::ScreenToLocal(const GameObject& object, Vec2 point) {
    return object.InverseTransformPoint({ScreenToWorld(point), object.Position().z});
}

Rect Canvas::ScreenRect(GameObject& object) {
    const Rect bounds = object.Rect().Bounds();
    const Mat4& pose = object.LocalToWorld();
    const Vec2 center = object.TransformPoint({bounds.Center(), 0});
    // Half the size of the upright box around the rectangle, whichever way it is turned or
    // mirrored: 100 by 40 after a quarter turn reaches 20 across and 50 up.
    const Vec2 reach = (glm::abs(Vec2(pose[0]) * bounds.Width()) + glm::abs(Vec2(pose[1]) * bounds.Height())) / 2.0f;
    return {WorldToScreen(center - reach), WorldToScreen(center + reach)};
}

Roster<Canvas>& Canvas::Running() {
    return runningCanvases;
}

bool Canvas::IsRoot() const {
    const GameObject* parent = Object().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::Influence(Inherited& inherited) const {
    if (!overrideSorting && !IsRoot()) return;
    inherited.sortingOrder = sortingOrder;
    inherited.clip.reset();
}

void Canvas::OnEnable() {
    Running().Add(*this);
    FitScreen();
}

void Canvas::FitScreen() {
    // Runs in every Update as well, so the canvas follows a change of the screen's size.
    if (IsRoot()) Object().Rect().SetSizeDelta(Size());
}

}  // namespace volleyn
