/*
 * Moves parts of a layer in the drawing order when the layer's own order changes. Interface
 * elements get an absolute order on a canvas of their own, while other objects have their
 * renderers shifted by the difference from the last root order.
 */
#include "framework/widgets/UIDepth.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace volleyn {

void UIDepth::Start() {
    // An order that was set before the start is kept.
    if (!rootOrder) SetOrder(0);
}

void UIDepth::SetOrder(int newRootOrder) {
    if (isUI) {
        auto& canvas = Object().GetOrAdd<Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = newRootOrder + order;
    } else {
        // Going from 10 to 30 adds 20, and repeating 30 adds 0, so the renderers keep their
        // distances. The first call counts from 0.
        SetRenderOrder(Object(), newRootOrder - rootOrder.value_or(0));
    }
    rootOrder = newRootOrder;
}

void UIDepth::SetRenderOrder(GameObject& root, int rootOrderDelta) {
    root.ForEachInTree([&](GameObject& object) {
        if (auto* renderer = object.Get<Renderer>()) renderer->sortingOrder += rootOrderDelta;
    });
}

void UIDepth::ApplySortingOrderInViewTree(GameObject& root, int rootOrder) {
    root.ForEachInTree([&](GameObject& object) {
        if (auto* depth = object.Get<UIDepth>()) depth->SetOrder(rootOrder);
    });
}

}  // namespace volleyn
