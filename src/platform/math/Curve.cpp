/*
 * Evaluates a cubic Hermite curve: construction fills in the missing slopes once, so a later call
 * just finds the two keys around a time and blends their values and slopes.
 */
#include "platform/math/Curve.h"

#include <algorithm>

namespace volleyn {
namespace {

// Keys that share a time count as level, which avoids a division by zero.
float Chord(const Curve::Key& a, const Curve::Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> newKeys) : keys(std::move(newKeys)) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i].slope) keys[i].slope = NaturalSlope(i);
    }
}

// Chords of 1 and 3 give 2 * 3 / 4 = 1.5, while a peak or a valley gives 0.
float Curve::NaturalSlope(std::size_t index) const {
    if (keys.size() < 2) return 0;
    if (index == 0) return Chord(keys[0], keys[1]);
    const float before = Chord(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Chord(keys[index], keys[index + 1]);
    // The harmonic mean keeps a rising run of keys rising between them.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::operator()(float time) const {
    if (keys.empty()) return 0;
    // The first key later than the time, so with ordered keys span is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span, u = 1 - t;
    return u * u * (a.value * (1 + 2 * t) + *a.slope * span * t) +
           t * t * (b.value * (1 + 2 * u) - *b.slope * span * u);
}

}  // namespace volleyn
