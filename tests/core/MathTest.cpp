/*
 * Checks small numeric helpers, the damped spring and the matrix type against values that can be
 * worked out by hand. Pure functions run in plain tests, while random numbers and game objects run
 * in AppTest fixtures. Random helpers are judged by the set of results from many draws, and the
 * spring by stepping it and reading its value, speed and finished state between steps.
 */
#include <numeric>
#include <set>

#include <glm/geometric.hpp>

#include "core/util/ArrayUtil.h"
#include "core/util/BitwiseUtil.h"
#include "core/util/ColorUtil.h"
#include "core/util/Damping.h"
#include "core/util/DisjointSet.h"
#include "core/util/MathUtil.h"
#include "core/util/MyMatrix.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using namespace testing;
using namespace MathUtil;

MATCHER_P(IsNear, point, "") {
    return glm::distance(arg, point) < 1e-4f;
}

TEST(MathHelpers, AnglesEasesAndRectangles) {
    // Both ends of the range are kept and the sign follows the input: 540 - 360 gives 180, while
    // -540 + 360 gives -180.
    for (const auto& [angle, reduced] : {std::pair{190, -170}, {-190, 170}, {540, 180}, {-540, -180}}) {
        EXPECT_EQ(ReduceAngle(static_cast<float>(angle)), reduced);
    }
    EXPECT_THAT(RotateDegrees({2, 1}, 90), IsNear(Vec2(-1, 2)));
    // With power 2, easing in gives 0.5 * 0.5 and easing out gives 1 - 0.25. The combined curve at
    // 0.25 is half of 0.5 squared, 0.125, and 0.75 mirrors it. An input of 9 is clamped to the end
    // of the curve.
    EXPECT_THAT(
        (std::array{EaseIn(0.5f, 2), EaseOut(0.5f, 2), EaseInOut(0.25f, 2), EaseInOut(0.75f, 2), EaseInOut(9, 2)}),
        ElementsAre(0.25f, 0.75f, 0.125f, 0.875f, 1));
    // Sharing the edge x = 1 without any common area does not count as an intersection.
    EXPECT_FALSE(RectIntersect({{0, 0}, {1, 1}}, {{1, 0}, {2, 1}}));
    EXPECT_TRUE(RectIntersect({{0, 0}, {1, 1}}, {{0.9f, 0.9f}, {2, 2}}));
}

TEST(MathHelpers, BoundsCompareTheElementWithTheValue) {
    const int sorted[] = {1, 3, 3, 5};
    EXPECT_EQ(ArrayUtil::LowerBound(sorted, 3), 1);
    EXPECT_EQ(ArrayUtil::UpperBound(sorted, 3), 3);
    // The last two arguments are a begin and an exclusive end. Both elements in that range are
    // below 6, so the end, 3, comes back and not the array's length.
    EXPECT_EQ(ArrayUtil::LowerBound(sorted, 6, 1, 3), 3);
    // The comparer gets the element first: 10 - 30 and 30 - 30 are not above zero but 50 - 30 is,
    // hence index 3. With the arguments swapped the answer would be 0.
    EXPECT_EQ(ArrayUtil::UpperBound(sorted, 30, [](int element, int value) { return element * 10 - value; }), 3);
    EXPECT_EQ(ArrayUtil::ToString(std::array{"a", "b"}), "i=0 a\ni=1 b\n");
}

TEST(MathHelpers, ColoursFromAndToText) {
    using namespace ColorUtil;
    // Six digits get an opaque alpha, and eight carry their alpha first. Shorter text is read as a
    // number, so FFF becomes 000FFF and its digits are not doubled. Text that is not hexadecimal
    // or is too long yields 0.
    for (const auto& [text, argb] : {std::pair{"", 0xFF000000u},
                                     {"#102030", 0xFF102030},
                                     {"0X0a102030", 0x0A102030},
                                     {"FFF", 0xFF000FFF},
                                     {"notahex!", 0},
                                     {"123456789", 0}}) {
        EXPECT_EQ(HexToInt(text), argb) << text;
    }
    EXPECT_EQ(ColorToHex(HexToColor("0A10F030"), true), "0a10f030");
    EXPECT_EQ(IntToHex(0x0A002030, false), "002030");
    // Alpha does not count, and the channels are not weighed equally: the last colour has a larger
    // sum than this one, 2.5 against 2.2, yet is not light.
    EXPECT_TRUE(IsLightColor({1, 0.9f, 0.3f, 0}));
    EXPECT_FALSE(IsLightColor({1, 0.9f, 0.2f, 1}) || IsLightColor({0.8f, 0.9f, 0.8f, 1}));
}

TEST(MathHelpers, BitsAtTheEdgesOfAnInt) {
    using namespace BitwiseUtil;
    EXPECT_EQ(BitCount(-1), 32);
    EXPECT_FALSE(IsPowerOf2(INT_MIN));
    // The shift is the place of the lowest set bit, 2 for 12 = 8 + 4. Zero and INT_MIN both give
    // 0.
    EXPECT_THAT((std::array{GetShift(12), GetShift(0), GetShift(INT_MIN)}), ElementsAre(2, 0, 0));
    // The next power above 2^30 does not fit in an int, so the answer is 0.
    EXPECT_THAT((std::array{UpperPowerOf2(0), UpperPowerOf2(5), UpperPowerOf2((1 << 30) + 1)}), ElementsAre(1, 8, 0));
    int flags = 5;
    // The result tells whether the flags changed. 5 already contains 4, so setting it again
    // reports false.
    EXPECT_FALSE(SetFlag(flags, 4, true));
    EXPECT_TRUE(SetFlag(flags, 4, false));
    EXPECT_EQ(flags, 1);
}

TEST(MathHelpers, DisjointSetsMerge) {
    DisjointSet sets(4);
    EXPECT_TRUE(sets.Union(1, 2) && sets.Union(0, 1));
    EXPECT_FALSE(sets.Union(2, 0));
    // The merged set answers with 0 for its members, and size() counts the sets left: 4 elements
    // less 2 successful unions.
    EXPECT_THAT((std::array{sets.find(2), sets.find(1), sets.find(3), sets.size()}), ElementsAre(0, 0, 3, 2));
}

struct RandomPicks : AppTest {
    template <class Pick>
    static std::set<int> Outcomes(Pick pick) {
        // A set drops repeats and sorts, so expectations list outcomes in ascending order. With
        // 5000 draws, missing a fairly likely outcome is practically impossible.
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) seen.insert(pick());
        return seen;
    }
};

TEST_F(RandomPicks, CoverTheirRangesAndNoMore) {
    const int weights[] = {0, 2, 0, 1};
    EXPECT_THAT(Outcomes([&] { return RandomIndex(weights); }), ElementsAre(1, 3));
    EXPECT_THAT(Outcomes([&] { return RandomIndex(weights, 1); }), ElementsAre(0));
    // The integer range leaves out its upper end, unlike GaussianRange below, which reaches 7.
    EXPECT_THAT(Outcomes([] { return RandomRange(-1, 2); }), ElementsAre(-1, 0, 1));
    EXPECT_THAT(Outcomes([] { return GaussianRange(5, 7); }), ElementsAre(5, 6, 7));
    EXPECT_THAT(Outcomes([] { return GaussianRangeAbs(0, 0); }), ElementsAre(0, 1));
    const auto shuffled = [] {
        int digits[] = {1, 2, 3, 4};
        RandomShuffle(digits, 1, 2);
        // Folding the digits into one number lets an arrangement be kept as an int: 1, 3, 2, 4
        // becomes 1324.
        return std::accumulate(digits, digits + 4, 0, [](int number, int digit) { return number * 10 + digit; });
    };
    EXPECT_THAT(Outcomes(shuffled), ElementsAre(1234, 1324));
}

TEST_F(RandomPicks, RepeatFromASavedState) {
    const std::string state = SaveRandomState();
    const float first = RandomRange(0.0f, 1.0f);
    RestoreRandomState(state);
    EXPECT_EQ(RandomRange(0.0f, 1.0f), first);
}

TEST(Spring, SettlesWithoutOvershootAndFinishesAStepLater) {
    Damping spring(0, Damping::AnimationFriction);
    spring.SetTolerance(1);
    spring.Reset(0, 0, 100);
    // For 26 steps the value stays more than the tolerance of 1 short of the target. Step 27 lands
    // exactly on 100, but Finished turns true one step later.
    for (int step = 1; step < 27; ++step) {
        ASSERT_LT(spring.Next(0), 99);
        ASSERT_GT(spring.Delta(), 0);
    }
    EXPECT_EQ(spring.Next(0), 100);
    EXPECT_FALSE(spring.Finished());
    spring.Next(0);
    EXPECT_TRUE(spring.Finished());
}

TEST(Spring, SwingsPastItsTargetUntilItIsSlowToo) {
    Damping spring(1, Damping::SlowFriction);
    spring.SetTarget(1);
    float highest = 0;
    while (!spring.Finished()) highest = std::max(highest, spring.Next(kFrameTime));
    EXPECT_NEAR(highest, 1.043f, 0.001f);
    EXPECT_LT(std::abs(spring.Velocity()), Damping::DefaultTolerance);
}

TEST(Spring, FallsUnderGravityInStepsOfAThirtiethAtMost) {
    Damping spring;
    spring.SetGravity(-9.8f);
    spring.Reset(0, 0, 100);
    // Each step counts as a thirtieth of a second at most, so 30 of them make one second and a
    // fall of 9.8 / 2 = 4.9. Taking 0.5 whole would make it 15 seconds.
    for (int step = 0; step < 30; ++step) spring.Next(0.5f);
    spring.Stop();
    EXPECT_NEAR(spring.Next(1), -4.9f, 1e-4f);
    EXPECT_EQ(spring.Target(), spring.Value());
}

using Matrices = AppTest;

TEST_F(Matrices, StepsActInTheMatrixsOwnSpace) {
    // The translation happens inside the scaled space, so one unit right becomes two.
    EXPECT_THAT(MyMatrix::GetScale(2).Translate(kRight).MultiplyPoint({}), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(MyMatrix::GetTranslate(kUp).RotateEuler({0, 90, 0}).MultiplyVector(kForward), IsNear(kRight));

    GameObject& object = GameObject::Create("turned");
    object.SetLocalPosition({1, 2, 3});
    object.SetLocalEuler({0, 90, 0});
    object.SetLocalScale({1, 1, 2});
    EXPECT_THAT(MyMatrix::GetLocal(object).Inverse().MultiplyPoint(object.TransformPoint(kForward)), IsNear(kForward));
    // The step is converted as a displacement: forward is stretched to 2 by the z scale and turned
    // to the right, while the object's position is not added.
    const MyMatrix step = MyMatrix::GetTranslate(kForward).TransformToWorld(object);
    EXPECT_THAT(step.GetTranslation(), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(step.TransformToLocal(object).GetTranslation(), IsNear(kForward));
}

}  // namespace
}  // namespace volleyn
