/*
 * Walks through a text once and turns it into glyphs in reading order. Characters that share a
 * font gather in a run, which is shaped as a whole when the font changes or when a tag, an
 * invisible character or the end of the text comes. Tags and invisible characters never reach a
 * font.
 */
#include "platform/text/Shaping.h"

#include <bit>

#include "platform/base/Console.h"
#include "platform/text/Markup.h"

namespace volleyn {
namespace {

struct Character {
    char32_t code;
    std::size_t length;
};

/// The character with which a text starts. Each byte of a broken sequence is a replacement character.
Character Decode(std::string_view text) {
    constexpr Character kBroken{U'\uFFFD', 1};
    const auto lead = static_cast<std::uint8_t>(text[0]);
    // The leading ones of the first byte give the length of the sequence: none for ASCII, while a
    // single one marks a continuation byte, which cannot start a character.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > text.size()) return kBroken;

    // The shift binds first. For E0 B8 81 the mask is 0F, and the bits 0, 38 and 01 join to
    // U+0E01.
    char32_t code = lead & 0x7F >> length;
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kBroken;
        code = code << 6 | (byte & 0x3F);
    }
    return {code, length};
}

bool IsInvisible(char32_t code) {
    return code < U' ' || code == U'\u200B' || code == U'\uFEFF';
}

/// Cuts a text into runs of one font and one colour, and shapes each.
class Shaper {
public:
    Shaper(std::string_view text, const TextStyle& style) : text(text), style(style) {}

    std::vector<ShapedGlyph> Run() && {
        while (position < text.size()) {
            const auto tag = style.markup ? ReadMarkupTag(text.substr(position)) : std::nullopt;
            // Take runs before the position moves, so a run that it ends stops just short of this
            // item.
            position += tag ? Take(*tag) : Take(Decode(text.substr(position)));
        }
        Use(nullptr);
        return std::move(glyphs);
    }

private:
    std::size_t Take(const MarkupTag& tag) {
        // The run before the tag must be shaped while its own colour is still on top of the stack.
        Use(nullptr);
        if (tag.kind == MarkupTag::Kind::BeginColor) colors.push_back(tag.color);
        if (tag.kind == MarkupTag::Kind::EndColor && !colors.empty()) colors.pop_back();
        if (tag.kind == MarkupTag::Kind::Quad)
            AddGap(kQuadCharacter, tag.quadSize / static_cast<float>(style.fontSize));
        return tag.length;
    }

    std::size_t Take(Character character) {
        if (IsInvisible(character.code)) {
            Use(nullptr);
            AddGap(character.code, {character.code == U'\t' ? 1 : 0, 0});
        } else if (const Font* font = Font::For(character.code)) {
            Use(font);
        } else {
            Console::Fault("no font has U+{:04X}, in \"{}\"", std::uint32_t{character.code}, text);
            Use(&Font::Main());
        }
        return character.length;
    }

    // Call Use(nullptr) first, or the gap lands ahead of glyphs that are still waiting in the run.
    void AddGap(char32_t character, Vec2 size) {
        glyphs.push_back({{.source = position, .advance = size.x}, nullptr, character, {}, size.y});
    }

    /// Ends the present run here, unless it is in this font.
    void Use(const Font* font) {
        if (font == runFont) return;
        if (runFont) ShapeRun();
        runFont = font;
        // Set only now, since ShapeRun still needs the old start.
        runStart = position;
    }

    void ShapeRun() {
        const auto color = colors.empty() ? std::nullopt : std::optional(colors.back());
        for (const Font::Glyph& glyph : runFont->Shape(text, runStart, position)) {
            // The source counts from the start of the whole text, so it finds the cluster's first
            // character directly.
            glyphs.push_back({glyph, runFont, Decode(text.substr(glyph.source)).code, color});
        }
    }

    std::string_view text;
    // Only referred to, like the text, so both must outlive the Shaper.
    const TextStyle& style;
    std::size_t position = 0;
    std::size_t runStart = 0;
    const Font* runFont = nullptr;
    std::vector<Color> colors;
    std::vector<ShapedGlyph> glyphs;
};

}  // namespace

std::vector<ShapedGlyph> ShapeText(std::string_view text, const TextStyle& style) {
    return Shaper(text, style).Run();
}

}  // namespace volleyn
