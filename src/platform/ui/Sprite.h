#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/ui/Atlas.h"

namespace volleyn {

/// A picture for an Image, one pixel to a design unit: `Resources::Load<Sprite>("UI/coin")`. It is decoded when it is
/// first drawn, and enters the atlas no larger than the screen needs it.
class Sprite {
public:
    static constexpr std::string_view kExtensions[] = {".png"};
    static Asset<Sprite> FromFile(const std::filesystem::path& file);

    Sprite(std::filesystem::path file, Vec2 size);

    Vec2 Size() const { return size; }
    /// The picture for a place where each of its pixels covers this many of the screen's.
    AtlasRegion RegionAt(float scale);

    std::string name;

private:
    std::filesystem::path file;
    Vec2 size;
    /// By the number of times that the picture was halved.
    std::vector<AtlasRegion> regions;
};

}  // namespace volleyn
