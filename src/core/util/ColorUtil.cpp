/*
 * Converts colours between hexadecimal text, packed integers and float channels. The packed
 * integer is the middle form, through which text and Color reach each other.
 */
#include "core/util/ColorUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "core/util/StringUtils.h"

namespace volleyn::ColorUtil {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

std::uint32_t ParseHex(std::string_view digits) {
    const char* end = digits.data() + digits.size();
    std::uint32_t value = 0;
    // Parsing stops at the first character that is no digit, so "12g" is refused whole. On
    // overflow the value stays 0.
    return std::from_chars(digits.data(), end, value, 16).ptr == end ? value : 0;
}

}  // namespace

std::uint32_t HexToInt(std::string_view hex) {
    if (hex.size() >= 2 && (hex[1] == 'x' || hex[1] == 'X')) {
        hex.remove_prefix(2);
    } else if (hex.starts_with('#')) {
        hex.remove_prefix(1);
    }
    // "ff0000" becomes 0xFFFF0000, while "80ff0000" keeps its own alpha of 0x80.
    return ParseHex(StringUtils::Trim(hex)) | (hex.size() < 7 ? kOpaque : 0);
}

std::string IntToHex(std::uint32_t argb, bool alpha) {
    return fmt::format("{:08x}", argb).substr(alpha ? 0 : 2);
}

Color IntToColor(std::uint32_t argb) {
    return Rgb(argb, static_cast<float>(argb >> 24) / 255);
}

std::uint32_t ColorToInt(Color color) {
    std::uint32_t argb = 0;
    for (const float channel : {color.a, color.r, color.g, color.b}) {
        // Alpha goes in first and is shifted to the top by the other three. The clamp keeps a
        // channel from spilling into its neighbour.
        argb = argb << 8 | static_cast<std::uint32_t>(std::lround(Clamp01(channel) * 255));
    }
    return argb;
}

Color HexToColor(std::string_view hex) {
    return IntToColor(HexToInt(hex));
}

std::string ColorToHex(Color color, bool alpha) {
    return IntToHex(ColorToInt(color), alpha);
}

bool IsLightColor(Color color) {
    constexpr float kBright = 0.85f;
    constexpr float kDark = 0.25f;
    std::array channels{color.r, color.g, color.b};
    std::ranges::sort(channels);
    // The channels are in ascending order, so a bright middle one means that the highest is bright
    // too.
    return channels[0] > kDark && channels[1] > kBright;
}

}  // namespace volleyn::ColorUtil
