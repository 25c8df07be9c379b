#pragma once

#include <string_view>

#include "platform/math/Math.h"

namespace volleyn {

/// Shows a text over everything else, for this frame only: call it from Update for as long as it is to be seen.
/// The area is in pixels, measured from the screen's left edge and down from its top edge.
void DebugLabel(const Rect& area, std::string_view text);

}  // namespace volleyn
