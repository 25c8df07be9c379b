/*
 * Eases along a curve whose x is the time and whose y is the result. Interpolate finds the
 * parameter at which x equals the time and evaluates y there. Newton's method is tried first
 * because it usually needs few rounds, and bisection takes over when it fails. The x points are
 * members, so a derived class can load a segment of its own before it calls SolveX.
 */
#include "framework/animation/CubicBezierInterpolator.h"

#include <stdexcept>
#include <string>

#include "core/util/StringUtils.h"

namespace volleyn {
namespace {

constexpr int kNewtonRounds = 7;

/// What stands between the brackets, without blanks.
std::string ArgumentsOf(std::string_view text) {
    const std::size_t open = text.find('('), close = text.find(')');
    if (text.find("bezier") == text.npos || close == text.npos || open > close) return {};
    std::string arguments(text.substr(open + 1, close - open - 1));
    std::erase(arguments, ' ');
    return arguments;
}

}  // namespace

CubicBezierInterpolator::CubicBezierInterpolator(float startX, float startY, float endX, float endY) {
    if (startX < 0 || startX > 1) throw std::invalid_argument("startX value must be in the range [0, 1]");
    if (endX < 0 || endX > 1) throw std::invalid_argument("endX value must be in the range [0, 1]");
    Init(startX, startY, endX, endY);
}

CubicBezierInterpolator::CubicBezierInterpolator(std::string_view text) {
    // With these points x and y are equal at every parameter, which makes the straight line that
    // an empty text keeps.
    Init(0, 0, 1, 1);
    if (text.empty()) return;
    const std::string arguments = ArgumentsOf(text);
    const auto fields = StringUtils::Split(arguments, ",");
    if (fields.size() < 4) throw std::invalid_argument("Cannot parse CubicBezierInterpolator: " + std::string(text));
    // A field that does not parse as a number counts as 0.
    const auto number = [&](int index) { return StringUtils::Parse<float>(fields[index]).value_or(0); };
    Init(number(0), number(1), number(2), number(3));
}

void CubicBezierInterpolator::Init(float startX, float startY, float endX, float endY) {
    x0 = 0;
    x1 = startX;
    x2 = endX;
    x3 = 1;
    y1 = startY;
    y2 = endY;
}

float CubicBezierInterpolator::Bezier(float p0, float p1, float p2, float p3, float t) {
    // These are the polynomial's coefficients: points 0, 0, 1, 1 give 0, 3 and -2, and so 0.5 at t
    // = 0.5.
    const float linear = 3 * (p1 - p0);
    const float square = 3 * (p2 - p1) - linear;
    const float cube = p3 - p0 - square - linear;
    return p0 + (linear + (square + cube * t) * t) * t;
}

float CubicBezierInterpolator::BezierXDerivate(float t) const {
    const float u = 1 - t;
    return 3 * (u * u * (x1 - x0) + 2 * u * t * (x2 - x1) + t * t * (x3 - x2));
}

float CubicBezierInterpolator::SolveX(float x) const {
    // A segment of almost no width would divide by nearly zero below.
    if (std::abs(x3 - x0) <= EPSILON) return 0;
    const float guess = (x - x0) / (x3 - x0);
    // An x outside the segment is not clamped: 1.2 on a segment from 0 to 1 returns 1.2.
    if (guess <= 0 || guess >= 1) return guess;
    const auto solved = SolveByNewton(x, guess);
    return solved ? *solved : SolveByBisection(x);
}

std::optional<float> CubicBezierInterpolator::SolveByNewton(float x, float guess) const {
    for (int round = 0; round < kNewtonRounds; ++round) {
        const float error = BezierX(guess) - x;
        if (std::abs(error) < EPSILON) return guess;
        const float slope = BezierXDerivate(guess);
        // Dividing by a nearly flat slope would throw the guess far off.
        if (std::abs(slope) < EPSILON) break;
        guess -= error / slope;
    }
    return std::nullopt;
}

float CubicBezierInterpolator::SolveByBisection(float x) const {
    // Halving works only while x rises with the parameter; 14 rounds narrow the range to 1/16384.
    float low = 0, high = 1, middle = 0;
    for (int round = 0; round < ITERATE_COUNT; ++round) {
        middle = (low + high) / 2;
        const float error = BezierX(middle) - x;
        if (std::abs(error) < EPSILON) break;
        (error < 0 ? low : high) = middle;
    }
    return middle;
}

}  // namespace volleyn
