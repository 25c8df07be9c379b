#pragma once

#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/math/Math.h"

namespace volleyn::MathUtil {

inline constexpr float Epsilon = 1e-6f;

bool IsZero(float x);
bool IsEqual(float a, float b);

/// The same direction, from -180 to 180 degrees.
float ReduceAngle(float angle);
/// Whether b lies counter-clockwise of a.
bool CCW(Vec2 a, Vec2 b);
// Counter-clockwise.
Vec2 RotateDegrees(Vec2 p, float deg);
Vec2 RotateRadians(Vec2 p, float rad);
/// Rectangles that only touch do not intersect.
bool RectIntersect(const Rect& a, const Rect& b);

float EaseIn(float t, float power);
float EaseOut(float t, float power);
float EaseInOut(float t, float power);

// All that follows draws on the Application's generator.
void InitRandomSeed(int seed);
std::string SaveRandomState();
/// Throws for a text that SaveRandomState cannot have made.
void RestoreRandomState(std::string_view text);

/// An index, by its weight. A lengthLimit above 0 leaves out the weights from there on.
int RandomIndex(std::span<const int> probabilities, int lengthLimit = 0);
bool RandomBool(int percent);
/// Never max, unless it is min.
int RandomRange(int min, int max);
float RandomRange(float min, float max);
int RandomRangeInclusive(int min, int max);
/// From min to max, and most often in the middle.
int GaussianRange(int min, int max);
/// Up to max and most often around mid, with what would be negative folded back.
int GaussianRangeAbs(int mid, int max);

/// Shuffles `count` elements from `start`, or for a negative count all from there on.
template <class List>
void RandomShuffle(List& list, int start = 0, int count = -1) {
    const int size = static_cast<int>(std::size(list));
    const int end = count < 0 || count > size - start ? size : start + count;
    for (int i = end - 1; i > start; --i) std::swap(list[i], list[RandomRangeInclusive(start, i)]);
}

}  // namespace volleyn::MathUtil
