#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/Font.h"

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

// Both are cropped to the ink with a margin of `spread`, and take the font size in pixels.
DistanceField RasteriseGlyph(const Font& font, std::uint32_t glyph, float fontSize, int spread);
/// One line of text.
DistanceField RasteriseText(std::string_view text, float fontSize, int spread);

}  // namespace volleyn
