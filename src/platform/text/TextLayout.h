#pragma once

#include <span>
#include <vector>

#include "platform/text/Shaping.h"

namespace volleyn {

struct PlacedGlyph : ShapedGlyph {
    /// On the baseline.
    Vec2 origin{};
    /// The room that it takes in its line; for an inline quad, the quad. The cells of two lines never touch.
    Rect cell;
};

/// A text set in a rectangle, in that rectangle's units.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// After shrinking.
    float fontSize = 0;
    bool overflows = false;
};

TextLayout LayOutText(std::span<const ShapedGlyph> glyphs, const TextStyle& style, const Rect& box);

/// The size at the full font size, when lines wrap at this width.
Vec2 MeasureText(std::span<const ShapedGlyph> glyphs, const TextStyle& style, float width);

}  // namespace volleyn
