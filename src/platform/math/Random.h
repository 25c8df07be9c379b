#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/math/Math.h"

namespace volleyn {

/// A seeded generator (xoshiro128**) that gives the same numbers on every machine.
class Random {
public:
    using State = std::array<std::uint32_t, 4>;

    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    State Save() const { return state; }
    void Restore(const State& saved);

    std::uint32_t Next();
    /// From 0 to count - 1; 0 when there is nothing to choose from.
    int Below(int count);
    /// From min to max, both included.
    int Int(int min, int max);
    float Float(float min = 0, float max = 1);
    /// Each component between those of min and max.
    Vec3 Between(Vec3 min, Vec3 max);
    Vec3 InsideUnitSphere();
    /// A version 4 GUID in its 36-character lower-case form.
    std::string Guid();

private:
    std::uint32_t Scaled(std::uint64_t range) { return static_cast<std::uint32_t>(Next() * range >> 32); }

    State state;
};

/// The running Application's generator. What is only for show keeps a Random of its own, so as not to change the game.
Random& Rng();

}  // namespace volleyn
