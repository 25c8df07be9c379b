/*
 * Draws repeatable random numbers: Seed or Restore sets the four words of state, Next advances
 * them, and the other draws are built on Next. The same state gives the same results only if the
 * same draws follow in the same order.
 */
#include "platform/math/Random.h"

#include <bit>

#include <fmt/core.h>

namespace volleyn {

void Random::Seed(std::uint64_t seed) {
    for (auto& word : state) {  // SplitMix64 spreads even a small seed over all the bits.
        std::uint64_t z = seed += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        word = static_cast<std::uint32_t>(z ^ z >> 31);
    }
}

void Random::Restore(const State& saved) {
    // From all zeros the generator would give nothing but zeros.
    if (saved == State{}) return Seed(0);
    state = saved;
}

std::uint32_t Random::Next() {
    auto& [a, b, c, d] = state;
    const std::uint32_t result = std::rotl(b * 5, 7) * 9;
    const std::uint32_t shifted = b << 9;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= shifted;
    d = std::rotl(d, 11);
    return result;
}

// Scaled keeps the high half of a 64-bit product: with a count of 6, a draw of 0x80000000 gives 3.
int Random::Below(int count) {
    return count > 0 ? static_cast<int>(Scaled(count)) : 0;
}

// The 64-bit sum lets the range span every int. When min is not below max, no number is drawn.
int Random::Int(int min, int max) {
    return min < max ? static_cast<int>(std::int64_t{min} + Scaled(std::int64_t{max} - min + 1)) : min;
}

float Random::Float(float min, float max) {
    // The top 24 bits fit a float exactly, and dividing by their largest value lets max itself
    // come up.
    constexpr float kLargest = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() >> 8) / kLargest);
}

Vec3 Random::Between(Vec3 min, Vec3 max) {
    // Braces evaluate from left to right, which fixes the order of the three draws.
    return {Float(min.x, max.x), Float(min.y, max.y), Float(min.z, max.z)};
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        // About half the points of the cube lie in the ball, so the number of draws varies.
        const Vec3 point = Between(Vec3(-1), Vec3(1));
        if (glm::dot(point, point) <= 1) return point;
    }
}

std::string Random::Guid() {
    const State w{Next(), Next(), Next(), Next()};
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", w[0], w[1] >> 16, 0x4000 | (w[1] & 0x0FFF),
                       0x8000 | w[2] >> 18, w[2] & 0xFFFF, w[3]);
}

}  // namespace volleyn
