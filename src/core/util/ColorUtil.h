#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math/Math.h"

/// A packed colour is 0xAARRGGBB, and its text is those digits.
namespace volleyn::ColorUtil {

/// The digits may follow "#" or "0x". Six or fewer are opaque, and what is not hexadecimal counts as 0.
std::uint32_t HexToInt(std::string_view hex);
std::string IntToHex(std::uint32_t argb, bool alpha);

Color IntToColor(std::uint32_t argb);
std::uint32_t ColorToInt(Color color);

Color HexToColor(std::string_view hex);
std::string ColorToHex(Color color, bool alpha);

/// Two channels are bright, and the third is not dark.
bool IsLightColor(Color color);

}  // namespace volleyn::ColorUtil
