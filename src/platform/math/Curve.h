#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace volleyn {

/// A smooth curve through keys, level before the first and after the last.
class Curve {
public:
    struct Key {
        float time;
        float value;
        /// When absent the curve picks a slope that does not overshoot the neighbouring keys.
        std::optional<float> slope;
    };

    Curve() = default;
    /// Keys in order of time.
    explicit Curve(std::vector<Key> keys);
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}

    static Curve Linear(float from, float to) { return {{0, from}, {1, to}}; }
    static Curve EaseInOut(float from, float to) { return {{0, from, 0}, {1, to, 0}}; }

    /// A curve without keys is zero everywhere.
    float operator()(float time) const;

    const std::vector<Key>& Keys() const { return keys; }

private:
    float NaturalSlope(std::size_t index) const;

    std::vector<Key> keys;
};

}  // namespace volleyn
