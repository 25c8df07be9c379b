#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace volleyn {

/// Draws the ParticleSystem of its object as a part of the interface. The system's lengths are then design units.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }

    void Paint(Painter& painter) override;

    /// The picture of one particle; a plain square when there is none.
    Asset<Sprite> sprite;

private:
    void Awake() override;
};

}  // namespace volleyn
