#pragma once

#include "platform/math/Math.h"

/// The area that the game is drawn in. Screen points are pixels from its lower left corner.
namespace volleyn::Screen {

inline constexpr IVec2 kDefaultSize{540, 960};

IVec2 Size();
void SetSize(IVec2 pixels);

}  // namespace volleyn::Screen
