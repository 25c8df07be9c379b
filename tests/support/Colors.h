#pragma once

#include "platform/math/Math.h"

namespace volleyn {

// Colours that are easy to tell apart in a screenshot.
inline constexpr Color kRed = Rgb(0xFF0000);
inline constexpr Color kGreen = Rgb(0x00FF00);
inline constexpr Color kBlue = Rgb(0x0000FF);

}  // namespace volleyn
