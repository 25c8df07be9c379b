/*
 * Tests the curves that ease animations: those chosen by a text, Bezier curves and splines through
 * keys. Expected values are worked out from the formulas, so the tests don't rely on the classes
 * they check.
 */
#include "framework/animation/CatmullRomInterpolator.h"
#include "framework/animation/InterpolatorFactory.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using Interpolators = AppTest;

TEST_F(Interpolators, ATextChoosesTheCurve) {
    // For example, ease-in-out 2 at 0.25 is 2 * 0.25 * 0.25 = 0.125, and sin 2 at 0.375 is the
    // sine of one and a half pi, -1. A missing or unreadable exponent counts as 0, which gives 1
    // throughout. An unknown name or empty text falls back to ease-in-out 2.
    const std::tuple<const char*, float, float> cases[] = {
        {"ease-in-out 2", 0.25f, 0.125f},
        {"ease-in-out 3", 0.75f, 0.9375f},
        {"ease-out 2", 0.5f, 0.75f},
        {"ease-in 3", 0.5f, 0.125f},
        {"linear", 0.3f, 0.3f},
        {"sin 1", 0.25f, 1},
        {"sin 2", 0.375f, -1},
        {"ease-in", 0.3f, 1},
        {"ease-in much", 0.3f, 1},
        {"bounce 3", 0.25f, 0.125f},
        {"", 0.75f, 0.875f},
    };
    for (const auto& [text, t, eased] : cases) {
        EXPECT_NEAR(InterpolatorFactory::Get(text)->Interpolate(t), eased, 1e-5f) << text;
    }
    EXPECT_EQ(InterpolatorFactory::Get("sin 1"), InterpolatorFactory::Get("sin 1"));
}

TEST_F(Interpolators, ABezierCurveGivesTheHeightOfEachOfItsPoints) {
    // The second is flat in the middle, where Newton's method gives up.
    for (const auto& [text, x1, y1, x2, y2] : {std::tuple{"cubic-bezier(0.25, 0.1, 0.25, 1)", 0.25f, 0.1f, 0.25f, 1.0f},
                                               {"bezier(1,0.3,0,0.7)", 1, 0.3f, 0, 0.7f},
                                               {"", 0, 0, 1, 1}}) {
        CubicBezierInterpolator curve(text);
        for (const float u : {0.0f, 0.1f, 0.3f, 0.5f, 0.8f, 1.0f}) {
            // One coordinate of the curve from 0 to 1 at parameter u. For the first curve at 0.5,
            // x is 0.3125 and y is 0.5375, so Interpolate(0.3125) must give about 0.5375.
            const auto at = [u](float p1, float p2) { return 3 * u * (1 - u) * ((1 - u) * p1 + u * p2) + u * u * u; };
            EXPECT_NEAR(curve.Interpolate(at(x1, x2)), at(y1, y2), 0.005f) << text << " at " << u;
        }
    }
    for (const char* text : {"curve(0,0,1,1)", "bezier)0,0,1,1(", "bezier(0,0,1)", "bezier"}) {
        EXPECT_THROW(CubicBezierInterpolator{text}, std::invalid_argument) << text;
    }
    EXPECT_THROW(CubicBezierInterpolator(0, 0, 1.5f, 1), std::invalid_argument);
}

TEST_F(Interpolators, ASplinePassesThroughItsKeysAndStraightensUnderTension) {
    CatmullRomInterpolator spline;
    EXPECT_EQ(spline.Interpolate(0.5f), 0);
    EXPECT_THROW(spline.Interpolate1D({}, 0, false), std::logic_error);
    EXPECT_THROW(spline.SetFrames(1, {0}), std::invalid_argument);

    // Groups of three: a key and its two values. The keys run from 0 to 3, so a third of the way
    // is key 1, where the first value is 10.
    spline.SetFrames(3, {0, 0, 5, 1, 10, 5, 2, 10, 5, 3, 0, 5});
    EXPECT_NEAR(spline.Interpolate(1 / 3.0f), 10, 0.01f);
    // Halfway between two equal values the spline bulges: (9 * 10 + 9 * 10 - 0 - 0) / 16 = 11.25.
    // High tension flattens that to 10.
    EXPECT_LT(glm::distance(spline.Interpolate2D({}, 1.5f, false), Vec2(11.25f, 5)), 0.01f);
    spline.SetTension(7);
    EXPECT_FLOAT_EQ(spline.Interpolate(0.5f), 10);
    // The keys are 0 and 2 with the values 0 and 4. At 3, past the last key, the line goes on to
    // 6.
    EXPECT_FLOAT_EQ(spline.Interpolate1D(std::array{0.0f, 0.0f, 2.0f, 4.0f}, 3, false), 6);
}

}  // namespace
}  // namespace volleyn
