/*
 * Plays tweens on one image and checks where it stands at given times and how often a tween
 * reports its end. Slide makes a linear move of x from 0 to 100 whose end listener adds to the
 * fixture's count, so a test reads X() for the path and ends for the finish. The target begins at
 * x = -1, which is no point of that path, so a target still there has not been touched.
 */
#include "framework/animation/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/CanvasTest.h"

namespace volleyn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Tweens : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        target = Put<Image>(*canvas, "target", {-1, 0}, {100, 100}).Object();
    }

    std::shared_ptr<TweenAnimation> Slide(float seconds) {
        auto tween = std::make_shared<TranslateAnimation>(0, 0, 100, 0);
        tween->interpolator = "linear";
        tween->durationSeconds = seconds;
        tween->endListener = [this](UIAnimation&) { ++ends; };
        return tween;
    }

    float X() const { return target->LocalPosition().x; }

    Ref<GameObject> target;
    int ends = 0;
};

TEST_F(Tweens, ADelayedTweenPlaysForthBackAndForthAndEndsOnce) {
    const auto tween = Slide(1);
    tween->startDelaySeconds = 0.5f;
    tween->repeatCount = 3;
    tween->reverseRepeat = true;
    tween->Start(target);
    RunSeconds(0.45f);
    EXPECT_EQ(X(), -1);
    RunSeconds(0.3f);
    // The clock stands at 0.75 s, of which 0.5 s was delay, so the first pass is a quarter done:
    // 25. A second later the reversed pass is at 75, then the third is at 25, and after 3 s of
    // play x stays at 100.
    for (const float x : {25, 75, 25, 100, 100}) {
        EXPECT_NEAR(X(), x, 4);
        RunSeconds(1);
    }
    EXPECT_EQ(ends, 1);
}

TEST_F(Tweens, WithoutADurationItSettlesOnASpring) {
    for (const float overshoot : {0.0f, 3.0f}) {
        const auto tween = Slide(0);
        float furthest = 0;
        tween->animationListener = [&](UIAnimation&) { furthest = std::max(furthest, X()); };
        tween->SetDampingSpeed(overshoot, 1);
        tween->Start(target);
        RunFrames(2);
        EXPECT_TRUE(X() > 0 && X() < 90);
        RunSeconds(2);
        EXPECT_EQ(X(), 100);
        EXPECT_EQ(furthest > 100, overshoot > 0);
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(Tweens, ARestartedTweenRunsOnceAndAtOnceWhenItsDurationIsGone) {
    const auto tween = Slide(1);
    tween->Start(target);
    tween->Start(target);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 50, 0.01f);

    tween->durationSeconds = 0;
    tween->Start(target);
    // No frame has run since Start, so the end value must be set within that call.
    EXPECT_EQ(X(), 100);
    RunFrames(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(Tweens, ASequencePlaysOnItsFirstTarget) {
    const auto turn = std::make_shared<RotateAnimation>(0, 90);
    const auto grow = std::make_shared<ScaleAnimation>(1, 1, 2, 3);
    const auto fade = std::make_shared<AlphaAnimation>(1, 0.25f);
    turn->durationSeconds = fade->durationSeconds = 0.2f;
    TweenAnimation::Sequence({turn, grow, fade});
    target->SetActive(false);
    // Only the first tween gets a target, and starting it must also activate the object.
    turn->Start(target);
    RunSeconds(0.1f);
    EXPECT_TRUE(target->IsActive());
    EXPECT_EQ(target->LocalScale(), Vec3(1));
    RunSeconds(1);
    EXPECT_NEAR(target->LocalEuler().z, 90, 0.01f);
    EXPECT_EQ(target->LocalScale(), Vec3(2, 3, 1));
    EXPECT_EQ(target->Require<Image>().color.a, 0.25f);
    EXPECT_EQ(target->Get<CanvasGroup>(), nullptr);
}

TEST_F(Tweens, OneThatIsStoppedOrphanedOrFaultyLeavesTheOthersRunning) {
    const auto stopped = Slide(0.2f), faulty = Slide(0.1f);
    GameObject& doomed = canvas->AddChild("doomed");
    faulty->endListener = [](UIAnimation&) { throw std::runtime_error("mishap"); };
    faulty->Start();
    stopped->Start(target);
    // The test's pointer is gone after this statement, so something else must keep a running tween
    // alive. The next line relies on that too: its tween is the one whose end is counted.
    Slide(0.2f)->Start(doomed);
    Slide(0.2f)->Start();
    stopped->Stop();
    Destroy(doomed);
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("mishap")));
}

}  // namespace
}  // namespace volleyn
