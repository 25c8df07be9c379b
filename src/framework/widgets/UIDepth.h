#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace volleyn {

/// Keeps a part of a layer at its place in the drawing order while the layer's own order changes.
class UIDepth : public Component {
public:
    void SetOrder(int newRootOrder);
    /// Shifts the order of every renderer in the tree.
    static void SetRenderOrder(GameObject& root, int rootOrderDelta);
    static void ApplySortingOrderInViewTree(GameObject& root, int rootOrder);

    /// How far above its layer an interface element is drawn. Renderers keep the orders that they were built with.
    int order = 0;
    bool isUI = false;

private:
    void Start() override;

    std::optional<int> rootOrder;
};

}  // namespace volleyn
