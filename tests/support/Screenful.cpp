/*
 * Finds objects by walking the trees below the world's roots and judges whether a player could see
 * or click them. Paths are matched from the last name upwards. IsOnScreen is the common test of
 * visibility, on which the lists of shown components build, and WhyNotClickable adds a hit test in
 * the middle of the object.
 */
#include "support/Screenful.h"

#include "platform/input/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"

namespace volleyn {
namespace {

template <class Visit>
void ForEachObject(Visit visit) {
    for (GameObject* root : TheWorld().Roots()) root->ForEachInTree(visit);
}

bool IsAt(const GameObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is compared.
    if (object.name != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    // For "failedPanel/adBtn", every ancestor of an adBtn is tried as "failedPanel", so other
    // objects may stand between the two.
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
        if (IsAt(*above, path.substr(0, slash))) return true;
    }
    // A leading slash ties the name to a root: "/Canvas" matches a Canvas that has no parent.
    return slash == 0 && !object.Parent();
}

bool Overlap(const Rect& a, const Rect& b) {
    // Rectangles that only share an edge do not overlap, such as 0 to 100 and 100 to 200.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// A control such as a switch is worked through the one button that it holds.
const Button* InnermostButton(GameObject& object) {
    std::vector<const Button*> inside;
    object.ForEachInTree([&](GameObject& part) {
        if (&part != &object && part.Get<Button>()) inside.push_back(part.Get<Button>());
    });
    // The inner button counts only if it is the sole one and covers the object's middle, where a
    // click would land. Otherwise the object's own button is taken, which may be null.
    const bool fillsIt =
        inside.size() == 1 && object.HasRect() && Canvas::ScreenRect(inside[0]->Object()).Contains(MiddleOf(object));
    return fillsIt ? inside[0] : object.Get<Button>();
}

template <class T>
std::vector<T*> Shown() {
    std::vector<T*> shown;
    ForEachObject([&](GameObject& object) {
        T* component = object.Get<T>();
        if (component && component->IsRunning() && IsOnScreen(object)) shown.push_back(component);
    });
    return shown;
}

}  // namespace

std::vector<GameObject*> ObjectsAt(std::string_view path) {
    std::vector<GameObject*> found;
    ForEachObject([&](GameObject& object) {
        if (IsAt(object, path)) found.push_back(&object);
    });
    return found;
}

bool IsOnScreen(GameObject& object) {
    // Without a rectangle there is no area to test, so being active is enough.
    if (!object.IsActive() || !object.HasRect()) return object.IsActive();
    const Inherited inherited = InheritedBy(object);
    const Rect area = Canvas::ScreenRect(object), screen{{0, 0}, Screen::Size()};
    // An element needs a Canvas above it and a scale that is not zero on either axis. Without an
    // inherited clip, the screen stands in for it.
    return object.GetInParents<Canvas>() && inherited.alpha > 0 && object.Scale().x != 0 && object.Scale().y != 0 &&
           Overlap(area, screen) && Overlap(area, inherited.clip.value_or(screen));
}

std::vector<Button*> ShownButtons() {
    return Shown<Button>();
}

std::vector<Text*> ShownTexts() {
    std::vector<Text*> texts = Shown<Text>();
    std::erase_if(texts, [](const Text* text) { return text->GetText().empty() || text->color.a <= 0; });
    return texts;
}

std::vector<std::string> OverflowingTexts() {
    std::vector<std::string> lines;
    for (Text* text : ShownTexts()) {
        if (text->Overflows()) lines.push_back(text->Object().Path() + ": " + text->GetText());
    }
    return lines;
}

Vec2 MiddleOf(GameObject& object) {
    return Canvas::ScreenRect(object).Center();
}

std::string WhyNotClickable(GameObject& object) {
    const Button* button = InnermostButton(object);
    if (!button) return "is no button";
    if (!button->IsRunning() || !IsOnScreen(object)) return "is hidden";
    if (!button->IsInteractable()) return "is not interactable";
    const Graphic* hit = Interface::GraphicAt(MiddleOf(object));
    if (!hit) return "has nothing to hit in its middle";
    // The graphic hit may be a part of the button, such as its label, so what counts is the button
    // it belongs to.
    return hit->Object().GetInParents<Button>() == button ? "" : "is covered by " + hit->Object().Path();
}

}  // namespace volleyn
