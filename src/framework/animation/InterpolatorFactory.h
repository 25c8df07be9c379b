#pragma once

#include <memory>
#include <string_view>

#include "framework/animation/Interpolator.h"

namespace volleyn::InterpolatorFactory {

inline constexpr std::string_view DEFAULT = "ease-in-out 2";
inline constexpr std::string_view LINEAR = "linear";
inline constexpr std::string_view SIN = "sin";
inline constexpr std::string_view EASE_IN = "ease-in";
inline constexpr std::string_view EASE_OUT = "ease-out";
inline constexpr std::string_view EASE_IN_OUT = "ease-in-out";

/// The shared interpolator of a name that may be followed by a blank and a number, as in "ease-out 3". A missing
/// number is 0, and an unknown name gives the default.
std::shared_ptr<Interpolator> Get(std::string_view text);

}  // namespace volleyn::InterpolatorFactory
