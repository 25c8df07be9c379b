#pragma once

#include <span>
#include <vector>

#include "platform/text/Shaping.h"

namespace volleyn {

struct TextLine {
    /// Without the spaces at its end.
    std::span<const ShapedGlyph> glyphs;
    /// In ems.
    float width = 0;
    bool endsInsideWord = false;
};

/// Breaks at line feeds, and wherever a line would grow wider than `maxWidth` ems. A cluster is never split.
std::vector<TextLine> BreakLines(std::span<const ShapedGlyph> glyphs, float maxWidth);

}  // namespace volleyn
