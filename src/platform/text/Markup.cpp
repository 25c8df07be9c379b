/*
 * Recognises a colour or quad tag at the very start of a text and tells how many bytes to skip;
 * anything malformed gives nullopt, so the caller can treat the bracket as text.
 */
#include "platform/text/Markup.h"

#include <charconv>
#include <cmath>

namespace volleyn {
namespace {

constexpr std::string_view kBeginColor = "<color=#";
// Without the closing bracket, since the tag is cut off before it.
constexpr std::string_view kEndColor = "</color";
constexpr std::string_view kQuad = "<quad ";

std::optional<Color> ReadColor(std::string_view digits) {
    std::uint32_t value = 0;
    if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) return std::nullopt;
    if (digits.size() == 6) return Rgb(value);
    // The last two digits are alpha: FF800080 is the colour FF8000 at 128 / 255.
    if (digits.size() == 8) return Rgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
    return std::nullopt;
}

std::optional<float> ReadAttribute(std::string_view tag, std::string_view key) {
    const std::size_t start = tag.find(key);
    if (start == tag.npos) return std::nullopt;
    float value = 0;
    std::from_chars(tag.begin() + start + key.size(), tag.end(), value, std::chars_format::fixed);
    // A failed parse leaves the value at zero and is refused here too, as is "inf", which
    // from_chars accepts.
    return std::isfinite(value) && value > 0 ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<MarkupTag> ReadMarkupTag(std::string_view text) {
    const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos) return std::nullopt;
    const std::string_view tag = text.substr(0, end);

    if (tag == kEndColor) return MarkupTag{MarkupTag::Kind::EndColor, end + 1};
    if (const auto color = tag.starts_with(kBeginColor) ? ReadColor(tag.substr(kBeginColor.size())) : std::nullopt) {
        return MarkupTag{MarkupTag::Kind::BeginColor, end + 1, *color};
    }
    if (const auto size = tag.starts_with(kQuad) ? ReadAttribute(tag, "Size=") : std::nullopt) {
        // Width is a factor of Size: Size=40 Width=1.5 gives 60 by 40, and without Width the quad
        // is square.
        return MarkupTag{MarkupTag::Kind::Quad, end + 1, {}, {*size * ReadAttribute(tag, "Width=").value_or(1), *size}};
    }
    return std::nullopt;
}

}  // namespace volleyn
