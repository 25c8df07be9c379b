#pragma once

#include "platform/math/Math.h"

namespace volleyn {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of the spare room that lies to the left (x) and above (y): 0, 0.5 or 1.
constexpr Vec2 SpareBefore(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

/// All that decides where a text's glyphs go.
struct TextStyle {
    int fontSize = 40;
    Alignment alignment = Alignment::MiddleCenter;
    /// Breaks lines that are wider than the rectangle.
    bool wrap = true;
    /// When above 0, a text that does not fit is set smaller until it does, but no smaller than this.
    int minFontSize = 0;
    /// A factor on the usual distance between lines.
    float lineSpacing = 1;
    /// Reads <color=#RRGGBB>, with or without alpha, </color> and <quad Size=S Width=W>: a gap S high and S * W wide.
    bool markup = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace volleyn
