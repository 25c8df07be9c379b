#pragma once

#include "platform/ui/Graphic.h"

namespace volleyn {

class Texture;

/// Shows a texture as it is, at the price of a draw call.
class RawImage : public Graphic {
public:
    void Paint(Painter& painter) override;

    Asset<Texture> texture;
    Rect uvRect{{0, 0}, {1, 1}};
};

}  // namespace volleyn
