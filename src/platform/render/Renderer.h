#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Roster.h"

namespace volleyn {

class DrawQueue;

/// A component that the cameras draw while it is enabled.
class Renderer : public Component {
public:
    /// The material, to be changed for this renderer alone: one that is shared is first replaced by a copy.
    Material& OwnMaterial();

    static Roster<Renderer>& Running();
    /// Adds what there is to draw. Called only when there is a material.
    virtual void Submit(DrawQueue& queue) const = 0;

    Asset<Material> material;
    /// Lower orders are drawn first, whatever their materials' queues.
    int sortingOrder = 0;

protected:
    void OnEnable() override { Running().Add(*this); }
    void OnDisable() override { Running().Remove(*this); }
};

}  // namespace volleyn
