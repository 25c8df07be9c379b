#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/Font.h"
#include "platform/text/TextStyle.h"

namespace volleyn {

/// Stands for an inline quad.
inline constexpr char32_t kQuadCharacter = U'\uFFFC';

/// A glyph, a line feed or an inline quad, measured in ems.
struct ShapedGlyph : Font::Glyph {
    /// Null when there is nothing to draw.
    const Font* font = nullptr;
    /// The first of its cluster.
    char32_t character = 0;
    /// Set by markup.
    std::optional<Color> color;
    float quadHeight = 0;
};

/// Sets a UTF-8 text in one endless line. A character that no font has is reported as a fault.
std::vector<ShapedGlyph> ShapeText(std::string_view text, const TextStyle& style);

}  // namespace volleyn
