#include "platform/text/LineBreaking.h"

#include <algorithm>
#include <array>
#include <utility>

namespace volleyn {
namespace {

/// How well a line ends at a place, from worst to best.
enum Break { Never, InsideWord, BetweenSyllables, BetweenWords, kBreakCount };

constexpr std::u32string_view kSpaces = U" \t\r\u200B\u3000";
constexpr std::u32string_view kNeverFirst = U"!%),.:;?]…’”、。》」』】！），：；？ฯะาำๅๆ";
constexpr std::u32string_view kNeverLast = U"$([‘“《「『【（";
// Thai has no spaces between words, but these letters show where a syllable starts or ends.
constexpr std::u32string_view kThaiLeadingVowels = U"เแโใไ";
constexpr std::u32string_view kThaiEndings = U"ฯะๆ";

/// A line ends between syllables only when the last whole word would leave it less full than this.
constexpr float kFullEnough = 0.5f;

bool IsIn(std::u32string_view set, const ShapedGlyph& glyph) {
    return set.find(glyph.character) != set.npos;
}

/// Chinese characters, their punctuation and inline quads are each a word.
bool StandsAlone(const ShapedGlyph& glyph) {
    return (glyph.character >= U'\u2E80' && glyph.character <= U'\u9FFF') || glyph.character >= U'\uFF00';
}

Break BreakBetween(const ShapedGlyph& before, const ShapedGlyph& after) {
    if (before.source == after.source || IsIn(kSpaces, after) || IsIn(kNeverFirst, after)) return Never;
    if (IsIn(kNeverLast, before) || IsIn(kThaiLeadingVowels, before)) return Never;
    if (IsIn(kSpaces, before) || StandsAlone(before) || StandsAlone(after)) return BetweenWords;
    const bool syllable = before.character == U'-' || IsIn(kThaiEndings, before) || IsIn(kThaiLeadingVowels, after);
    return syllable ? BetweenSyllables : InsideWord;
}

TextLine LineOf(std::span<const ShapedGlyph> glyphs) {
    while (!glyphs.empty() && IsIn(kSpaces, glyphs.back())) glyphs = glyphs.first(glyphs.size() - 1);
    float width = 0;
    for (const ShapedGlyph& glyph : glyphs) width += glyph.advance;
    return {glyphs, width};
}

/// Takes the first line off a paragraph.
TextLine TakeLine(std::span<const ShapedGlyph>& rest, float maxWidth) {
    std::array<std::size_t, kBreakCount> latest{};
    const auto take = [&](std::size_t count) { return LineOf(std::exchange(rest, rest.subspan(count)).first(count)); };

    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i > 0) latest[BreakBetween(rest[i - 1], rest[i])] = i;
        width += rest[i].advance;
        if (width <= maxWidth || IsIn(kSpaces, rest[i])) continue;

        const std::size_t word = latest[BetweenWords], syllable = latest[BetweenSyllables];
        if (syllable > word && LineOf(rest.first(word)).width < kFullEnough * maxWidth) return take(syllable);
        if (word > 0) return take(word);
        if (latest[InsideWord] > 0) {
            TextLine line = take(latest[InsideWord]);
            line.endsInsideWord = true;
            return line;
        }
    }
    return take(rest.size());
}

}  // namespace

std::vector<TextLine> BreakLines(std::span<const ShapedGlyph> glyphs, float maxWidth) {
    std::vector<TextLine> lines;
    if (glyphs.empty()) return lines;
    for (auto start = glyphs.begin();;) {
        const auto end = std::ranges::find(start, glyphs.end(), U'\n', &ShapedGlyph::character);
        std::span<const ShapedGlyph> paragraph(start, end);
        do {
            lines.push_back(TakeLine(paragraph, maxWidth));
        } while (!paragraph.empty());
        if (end == glyphs.end()) return lines;
        start = end + 1;
    }
}

}  // namespace volleyn
