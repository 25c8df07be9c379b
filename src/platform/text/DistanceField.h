#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace volleyn {

/// A shape as each pixel's distance from its edge: 255 at `spread` pixels inside, 0 at as many outside, and the edge
/// halfway between. It stays sharp when it is magnified, and a lower threshold gives an outline.
struct DistanceField {
    IVec2 size{};
    /// Where the lower left corner lies, in pixels from the start of the baseline.
    IVec2 origin{};
    /// Row by row from the bottom.
    std::vector<std::uint8_t> values;
};

/// One line of text at a font size in pixels, cropped to its ink with a margin of `spread`.
DistanceField RasteriseText(std::string_view text, float fontSize, int spread);

}  // namespace volleyn
