#pragma once

#include <cstdint>

#include "platform/ui/Atlas.h"

namespace volleyn {

class Font;

/// The distance fields of glyphs, each made and put in the atlas when it is first drawn.
namespace GlyphCache {

/// How far from its edge a glyph's field reaches, in ems.
inline constexpr float kSpread = 10.0f / 48;

struct Picture {
    /// In ems from the glyph's origin.
    Rect area;
    /// Without a texture for a glyph that has no ink.
    AtlasRegion region;
};

/// The pixels to an em with which a field is smooth at a font size in screen pixels.
int DetailFor(float fontSize);
const Picture& Get(const Font& font, std::uint32_t glyph, int detail);

}  // namespace GlyphCache
}  // namespace volleyn
