#pragma once

#include <optional>
#include <string_view>

#include "framework/animation/Interpolator.h"

namespace volleyn {

/// The cubic Bezier curve from (0, 0) to (1, 1) with two control points, read as y over x.
class CubicBezierInterpolator : public Interpolator {
public:
    static constexpr float EPSILON = 0.001f;
    static constexpr int ITERATE_COUNT = 14;

    CubicBezierInterpolator() = default;
    /// Throws unless both x lie between 0 and 1.
    CubicBezierInterpolator(float startX, float startY, float endX, float endY);
    /// Reads "bezier(x1, y1, x2, y2)"; the empty text is the straight line. Throws for any other.
    explicit CubicBezierInterpolator(std::string_view text);

    void Init(float startX, float startY, float endX, float endY);

    float Interpolate(float t) override { return Bezier(0, y1, y2, 1, SolveX(t)); }
    /// The parameter at which the curve reaches x.
    float SolveX(float x) const;
    float BezierX(float t) const { return Bezier(x0, x1, x2, x3, t); }
    float BezierXDerivate(float t) const;
    static float Bezier(float p0, float p1, float p2, float p3, float t);

protected:
    float x0 = 0, x1 = 0, x2 = 0, x3 = 0;
    float y1 = 0, y2 = 0;

private:
    std::optional<float> SolveByNewton(float x, float guess) const;
    float SolveByBisection(float x) const;
};

}  // namespace volleyn
