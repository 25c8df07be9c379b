#pragma once

#include "platform/math/Math.h"

namespace volleyn {

/// The two colours of something raised: its face, and the darker one of its lower edge and of the outline of its text.
struct Tone {
    Color face;
    Color edge;
};

namespace Palette {

/// Goes on.
inline constexpr Tone kGreen{Rgb(0x5FE06A), Rgb(0x238F3C)};
/// Gives a reward for an advert.
inline constexpr Tone kOrange{Rgb(0xFFAE2B), Rgb(0xC25E08)};
/// Is disabled.
inline constexpr Tone kGrey{Rgb(0xC9CDD8), Rgb(0x7F879C)};
inline constexpr Tone kBlue{Rgb(0x4FAEFF), Rgb(0x1F5CC2)};
inline constexpr Tone kRed{Rgb(0xFF6B6B), Rgb(0xB82C3E)};
inline constexpr Tone kPurple{Rgb(0xB07CFF), Rgb(0x6234B8)};
inline constexpr Tone kSand{Rgb(0xFFEBBB), Rgb(0xC4873F)};

// A card, its text, its lesser text, and a hollow in it.
inline constexpr Color kCream = Rgb(0xFFF8E9);
inline constexpr Color kInk = Rgb(0x5B3A29);
inline constexpr Color kSoftInk = Rgb(0x96704F);
inline constexpr Color kWell = Rgb(0xF8E7C6);

// Over the game: outlines, and the veil behind a pop-up.
inline constexpr Color kNight = Rgb(0x15224D);
inline constexpr Color kVeil = Rgb(0x0C0C42, 0.82f);

inline constexpr Color kSunshine = Rgb(0xFFD84A);

}  // namespace Palette
}  // namespace volleyn
