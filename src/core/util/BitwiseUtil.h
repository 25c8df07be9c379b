#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <utility>

namespace volleyn::BitwiseUtil {

constexpr int BitCount(std::integral auto x) {
    return std::popcount(static_cast<std::uint32_t>(x));
}

constexpr bool IsPowerOf2(int x) {
    return x > 0 && BitCount(x) == 1;
}

/// The index of the lowest set bit below the sign; 0 when there is none.
constexpr int GetShift(int x) {
    const int shift = std::countr_zero(static_cast<std::uint32_t>(x));
    return shift < 31 ? shift : 0;
}

/// The least power of two that is at least x; 0 when an int cannot hold it.
constexpr int UpperPowerOf2(int x) {
    return x <= 1 ? 1 : x > 1 << 30 ? 0 : static_cast<int>(std::bit_ceil(static_cast<std::uint32_t>(x)));
}

constexpr bool GetFlag(int flags, int flagBit) {
    return (flags & flagBit) != 0;
}

/// Tells whether the flags have changed.
constexpr bool SetFlag(int& flags, int flagBit, bool isTrue) {
    const int changed = isTrue ? flags | flagBit : flags & ~flagBit;
    return std::exchange(flags, changed) != changed;
}

}  // namespace volleyn::BitwiseUtil
