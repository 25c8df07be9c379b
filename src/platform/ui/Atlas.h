#pragma once

#include <memory>
#include <vector>

#include "platform/math/Math.h"

namespace volleyn {

class Bitmap;
class Texture;

struct AtlasRegion {
    /// The part between these fractions of the region.
    AtlasRegion Part(const Rect& part) const {
        return {texture, {mix(uv.min, uv.max, part.min), mix(uv.min, uv.max, part.max)}};
    }

    const Texture* texture = nullptr;
    Rect uv;
};

/// The textures that sprites and glyphs share, so that a whole screen takes few draw calls. It only ever grows.
class Atlas {
public:
    static Atlas& Shared();

    /// A picture that is too large to share a page gets a texture of its own.
    AtlasRegion Add(Bitmap picture);
    AtlasRegion White();

private:
    class Page;

    std::vector<std::shared_ptr<Page>> pages;
    std::vector<std::shared_ptr<Texture>> loners;
    AtlasRegion white;
};

}  // namespace volleyn
