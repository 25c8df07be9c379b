#pragma once

#include "platform/math/Math.h"

namespace volleyn {

class Texture;

struct AtlasRegion {
    const Texture* texture = nullptr;
    Rect uv;
};

}  // namespace volleyn
