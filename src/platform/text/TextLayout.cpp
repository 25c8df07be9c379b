#include "platform/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/text/LineBreaking.h"

namespace volleyn {
namespace {

// In ems, and the same for every font, so that a change of language moves no baseline. Capitals sit in the middle.
constexpr float kAscent = 0.95f;
constexpr float kDescent = 0.25f;
/// The part of a line's height that has no ink, and so may stick out of the rectangle.
constexpr float kLeading = 0.2f;
/// How far below the baseline an inline quad starts.
constexpr float kQuadDrop = 0.1f;
/// Keeps rounding from wrapping a text in a rectangle of exactly its own width.
constexpr float kSlack = 0.001f;

float AscentOf(const TextLine& line) {
    float ascent = kAscent;
    for (const ShapedGlyph& glyph : line.glyphs) ascent = std::max(ascent, glyph.quadHeight - kQuadDrop);
    return ascent;
}

/// The lines of a text at one font size.
struct Block {
    Block(std::span<const ShapedGlyph> glyphs, const TextStyle& style, int size, float width)
        : fontSize(static_cast<float>(size)),
          lineGap((style.lineSpacing - 1) * (kAscent + kDescent)),
          lines(BreakLines(glyphs, style.wrap ? width / fontSize + kSlack : std::numeric_limits<float>::max())) {}

    Vec2 Size() const {
        Vec2 size{0, lines.empty() ? 0 : -lineGap};
        for (const TextLine& line : lines)
            size = {std::max(size.x, line.width), size.y + AscentOf(line) + kDescent + lineGap};
        return size * fontSize;
    }

    bool Fits(Vec2 room) const {
        const Vec2 excess = (Size() - room) / fontSize;
        return excess.x <= kSlack && excess.y <= kLeading + kSlack &&
               std::ranges::none_of(lines, &TextLine::endsInsideWord);
    }

    float fontSize;
    float lineGap;
    std::vector<TextLine> lines;
};

Rect CellOf(const ShapedGlyph& glyph) {
    if (glyph.character == kQuadCharacter) return {{0, -kQuadDrop}, {glyph.advance, glyph.quadHeight - kQuadDrop}};
    return {{0, -kDescent}, {glyph.advance, kAscent - kLeading}};
}

void PlaceLine(const TextLine& line, Vec2 pen, TextLayout& layout) {
    const float em = layout.fontSize;
    for (const ShapedGlyph& glyph : line.glyphs) {
        const Rect cell = CellOf(glyph);
        layout.glyphs.push_back({glyph, pen + glyph.offset * em, {pen + cell.min * em, pen + cell.max * em}});
        pen.x += glyph.advance * em;
    }
}

}  // namespace

TextLayout LayOutText(std::span<const ShapedGlyph> glyphs, const TextStyle& style, const Rect& box) {
    Block block(glyphs, style, style.fontSize, box.Width());
    for (int size = style.fontSize - 1; style.minFontSize > 0 && size >= style.minFontSize && !block.Fits(box.Size());
         --size) {
        block = Block(glyphs, style, size, box.Width());
    }

    TextLayout layout{.fontSize = block.fontSize, .overflows = !block.Fits(box.Size())};
    layout.glyphs.reserve(glyphs.size());
    const Vec2 spare = SpareBefore(style.alignment);
    float y = box.max.y - (box.Height() - block.Size().y) * spare.y;
    for (const TextLine& line : block.lines) {
        y -= AscentOf(line) * block.fontSize;
        PlaceLine(line, {box.min.x + (box.Width() - line.width * block.fontSize) * spare.x, y}, layout);
        y -= (kDescent + block.lineGap) * block.fontSize;
    }
    return layout;
}

Vec2 MeasureText(std::span<const ShapedGlyph> glyphs, const TextStyle& style, float width) {
    return Block(glyphs, style, style.fontSize, width).Size();
}

}  // namespace volleyn
