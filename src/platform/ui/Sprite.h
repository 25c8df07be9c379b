#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/ui/Atlas.h"

namespace volleyn {

/// A picture for an Image, one pixel to a design unit: `Resources::Load<Sprite>("UI/coin")`.
class Sprite {
public:
    static constexpr std::string_view kExtensions[] = {".png"};
    /// It is decoded when it is first drawn, and enters the atlas no larger than the screen needs it.
    static Asset<Sprite> FromFile(const std::filesystem::path& file);

    /// A texture, or a part of one in pixels from its lower left corner, drawn straight from there.
    explicit Sprite(Asset<Texture> texture);
    Sprite(Asset<Texture> texture, const Rect& area);

    /// A part of this picture, in pixels from its lower left corner. It enters the atlas if this one would.
    Asset<Sprite> Part(const Rect& part) const;

    Vec2 Size() const { return area.Size(); }
    /// The picture for a place where each of its pixels covers this many of the screen's.
    AtlasRegion RegionAt(float scale);

    std::string name;

private:
    Asset<Texture> texture;
    Rect area;
    /// Its places in the atlas, by the number of times that the picture was halved. Empty when it stays out.
    std::vector<AtlasRegion> packed;
};

}  // namespace volleyn
