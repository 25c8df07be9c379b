#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "framework/layers/GameMainBase.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

/// Makes "/Main" with its canvas, its container and the default animations. `furnish` adds the layers and sets the
/// fields before anything wakes.
///
///     CreateMainObject([](GameMainBase& main) { main.m_EntranceLayer = CreateLayer<HomeLayer>(main, "Home"); });
GameMainBase& CreateMainObject(std::function<void(GameMainBase&)> furnish = {});

/// A layer that fills the manager's container, and is known to the manager.
template <std::derived_from<LayerMain> T, class... Args>
T& CreateLayer(LayerManager& manager, std::string name, Args&&... args) {
    GameObject& object = manager.m_Container->AddChild(std::move(name));
    object.SetActive(false);
    T& layer = object.Rect().Stretch().Object().Add<T>(std::forward<Args>(args)...);
    layer.layerManager = manager;
    manager.m_Layers.emplace_back(layer);
    return layer;
}

}  // namespace volleyn
