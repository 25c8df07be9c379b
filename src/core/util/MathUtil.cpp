/*
 * Gathers small geometry, easing and chance helpers. The geometry and easing functions depend on
 * their arguments alone. The random ones share the generator behind Rng(), so each draw shifts the
 * results of later ones, and a saved state replays only if the same calls follow in the same
 * order.
 */
#include "core/util/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include "platform/math/Random.h"

namespace volleyn::MathUtil {

bool IsZero(float x) {
    return std::abs(x) < Epsilon;
}

bool IsEqual(float a, float b) {
    return IsZero(a - b);
}

float ReduceAngle(float angle) {
    angle = std::fmod(angle, 360.0f);
    // fmod keeps the sign and leaves less than one turn, so one correction is enough: 270 becomes
    // -90.
    return angle < -180 ? angle + 360 : angle > 180 ? angle - 360 : angle;
}

bool CCW(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x > 0;
}

Vec2 RotateDegrees(Vec2 p, float deg) {
    return RotateRadians(p, glm::radians(deg));
}

Vec2 RotateRadians(Vec2 p, float rad) {
    return p * std::cos(rad) + Vec2(-p.y, p.x) * std::sin(rad);
}

bool RectIntersect(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

float EaseIn(float t, float power) {
    return std::pow(Clamp01(t), power);
}

float EaseOut(float t, float power) {
    return 1 - EaseIn(1 - t, power);
}

float EaseInOut(float t, float power) {
    // Two half-size curves meet at 0.5. With power 2, t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    return t < 0.5f ? EaseIn(2 * t, power) / 2 : 1 - EaseIn(2 - 2 * t, power) / 2;
}

void InitRandomSeed(int seed) {
    Rng().Seed(static_cast<std::uint64_t>(seed));
}

std::string SaveRandomState() {
    return nlohmann::json(Rng().Save()).dump();
}

void RestoreRandomState(std::string_view text) {
    Rng().Restore(nlohmann::json::parse(text).get<Random::State>());
}

int RandomIndex(std::span<const int> probabilities, int lengthLimit) {
    if (lengthLimit > 0 && lengthLimit < std::ssize(probabilities)) probabilities = probabilities.first(lengthLimit);
    int pick = RandomRange(0, std::reduce(probabilities.begin(), probabilities.end()));
    // Each weight passed is taken off the pick. With weights 2, 3, 5 and a pick of 4, index 0
    // fails, 2 is left, and 2 < 3 gives index 1.
    for (int i = 0; i < std::ssize(probabilities); pick -= probabilities[i++]) {
        if (pick < probabilities[i]) return i;
    }
    // Reached when the weights are empty or all zero.
    return 0;
}

bool RandomBool(int percent) {
    return RandomRange(0, 100) < percent;
}

int RandomRange(int min, int max) {
    return max > min ? Rng().Int(min, max - 1) : min;
}

float RandomRange(float min, float max) {
    return Rng().Float(min, max);
}

int RandomRangeInclusive(int min, int max) {
    return Rng().Int(min, max);
}

int GaussianRange(int min, int max) {
    constexpr int kDraws = 6;
    std::int64_t sum = 0;
    // The mean of several even draws gathers around the middle. The sum has 64 bits because six
    // wide draws can exceed an int.
    for (int draw = 0; draw < kDraws; ++draw) sum += RandomRangeInclusive(0, max - min);
    return min + static_cast<int>(sum / kDraws);
}

int GaussianRangeAbs(int mid, int max) {
    const int top = std::max(mid + 1, max);
    // The range is laid evenly around mid: 3 and 10 draw from -4 to 10, and -4 comes back as 4.
    return std::abs(GaussianRange(2 * mid - top, top));
}

}  // namespace volleyn::MathUtil
