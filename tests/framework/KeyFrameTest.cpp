/*
 * Checks animations written as JSON, from the parsing of one time value to whole trees played on a
 * panel at (10, 20). The first tests call the parser alone. The later ones start a text through
 * the manager, run game frames and read position, scale, angle and alpha back from the animated
 * objects.
 */
#include "framework/animation/KeyFrameAnimation.h"
#include "framework/animation/UIAnimationManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/CanvasTest.h"

namespace volleyn {
namespace {

class KeyFrames : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        panel = Put<Image>(*canvas, "panel", {10, 20}, {200, 100}).Object();
    }

    // Most callers drop the returned pointer, so a running animation must not depend on it to stay
    // alive.
    std::shared_ptr<KeyFrameAnimation> Play(std::string text) {
        return UIAnimationManager::StartAnimation(TextAsset{.text = std::move(text)}, *panel);
    }

    Ref<GameObject> panel;
};

TEST_F(KeyFrames, TimeValuesComeInFourForms) {
    // "1-12" is seconds and frames at 24 a second: 1 * 24 + 12 = 36. The sign belongs to the
    // seconds alone, so "-1-6" is -24 + 6 = -18.
    for (const auto& [text, frames] : {std::pair{"1-12", 36.0f}, {" 50% ", 0.5f}, {"-3", -3}, {"", 0}, {"-1-6", -18}}) {
        EXPECT_EQ(KeyFrameFile::ParseTimeValue(text), frames) << text;
    }
}

TEST_F(KeyFrames, AChannelHoldsItsEndOrLoopsAfterOneWholePass) {
    const auto valueAt = [](const char* frames, float time) {
        const auto text = fmt::format(R"({{"rotate_frames": [{}], "rotate_interpolator": "linear"}})", frames);
        return KeyFrameFile::Parse(text).rotateFrame->Interpolate(time).x;
    };
    // A last pair whose time lies before the previous one names the frame to loop back to. Time 27
    // is 7 past the end at 20 and the loop from 15 to 20 is 5 long, so it reads frame 15 + 2 = 17,
    // which is 170.
    const char *once = "0, 0, 10, 100", *looping = "0, 0, 20, 200, 15, -1";
    const std::tuple<const char*, float, float> cases[] = {
        {once, -4, 0},      {once, 4, 40},      {once, 99, 100}, {looping, 2, 20},         {looping, 19, 190},
        {looping, 21, 160}, {looping, 27, 170}, {"3, 7", 9, 7},  {"0, 0, 4, 8, 9", 99, 8},
    };
    for (const auto& [frames, time, value] : cases) EXPECT_FLOAT_EQ(valueAt(frames, time), value) << frames << time;
}

TEST_F(KeyFrames, AMalformedFileIsRefusedBeforeAnythingIsTouched) {
    std::string bomb = "{}", deep = "{}";
    // Each round holds the previous text and a spawn of it, so 30 rounds stand for some 2^30
    // nodes.
    for (int i = 0; i < 30; ++i) bomb = R"({"children": [)" + bomb + R"(, {"spawn": 1}]})";
    for (int i = 0; i < 100; ++i) deep = R"({"children": [)" + deep + "]}";
    // The panel starts inactive so that the last check would notice a refused start that had
    // switched it on.
    panel->SetActive(false);
    for (const std::string& text : std::vector<std::string>{
             "", "[]", "{", R"({"end_time": "1-x"})", R"({"fps": "nan"})", R"({"fps": 1e300})", R"({"name": {}})",
             R"({"alpha_frames": [0]})", R"({"alpha_frames": 3})", R"({"children": [{"scale_frames": [0, "%"]}]})",
             R"({"children": [7]})", bomb, deep}) {
        EXPECT_THROW(Play(text), std::invalid_argument) << text;
    }
    EXPECT_THROW(Play(R"({"children": [{"next_anim": "nowhere"}]})"), std::runtime_error);
    EXPECT_FALSE(panel->IsActive() || UIAnimationManager::IsAnimating(*panel));
}

TEST_F(KeyFrames, AnAnimationWaitsPlaysEndsAndHandsOverToTheNext) {
    Overlay("Animation/rise.json", R"({"end_time": 1, "translate_frames": [0, 0, 0, 1, 0, 5]})");
    int ends = 0;
    Play(R"({"fps": 30, "start_delay": 5, "end_time": 10, "next_anim": "rise",
             "translate_frames": [0, 0, 0, 10, 100, 0], "alpha_frames": [0, "50%", 10, 1]})")
        ->endListener = [&](UIAnimation&) { ++ends; };
    // At 60 game frames a second these 10 are 5 animation frames, just the start delay. The next
    // 10 reach the middle of the move, 10 + 50 = 60.
    RunFrames(10);
    EXPECT_NEAR(panel->Require<Image>().color.a, 0.5f, 0.001f);
    RunFrames(10);
    EXPECT_NEAR(panel->LocalPosition().x, 60, 0.01f);
    EXPECT_TRUE(UIAnimationManager::IsAnimating(*panel) && ends == 0);
    RunSeconds(1);
    // The second animation builds on where the first ended: 10 + 100 across, then 20 + 5 up.
    EXPECT_EQ(panel->LocalPosition(), Vec3(110, 25, 0));
    EXPECT_TRUE(!UIAnimationManager::IsAnimating(*panel) && ends == 1);
}

TEST_F(KeyFrames, TheBasePositionIsKeptOnRequestUntilTheRectangleChanges) {
    const auto slide = [&] {
        Play(R"({"end_time": 1, "restore_on_end": true, "translate_frames": [0, 0, 0, 1, 100, 0]})");
        RunSeconds(0.2f);
        return panel->LocalPosition().x;
    };
    EXPECT_EQ(slide(), 110);
    EXPECT_EQ(slide(), 110);
    // Until here each run began at the remembered 10. The new size makes the next one take the
    // present 110 as its base, hence 210.
    panel->Rect().SetSizeDelta({50, 50});
    EXPECT_EQ(slide(), 210);
}

TEST_F(KeyFrames, TurningAndScalingLeaveTheirCentreInPlace) {
    panel->SetLocalScale(2);
    panel->SetLocalEuler({0, 0, 30});
    const auto corner = [&] { return panel->TransformPoint({100, -50, 0}); };
    const Vec3 before = corner();
    Play(R"({"rotate_px": 1, "rotate_py": 0, "scale_px": 1, "scale_py": 0,
             "rotate_frames": [0, 0, 12, 100], "scale_xy_frames": [0, 1, 1, 12, 3, 0.5]})");
    RunSeconds(1);
    EXPECT_LT(glm::distance(corner(), before), 0.01f);
    EXPECT_NEAR(panel->LocalEuler().z, 130, 0.01f);
    EXPECT_EQ(panel->LocalScale(), Vec3(6, 1, 2));
}

TEST_F(KeyFrames, ChildrenSpawnFromTheFirstAndEndOnceWithTheirRoot) {
    struct Counter : UIAnimationListener {
        void OnAnimationEnd(UIAnimation&) override { ++ends; }
        int ends = 0;
    };
    const auto& quick = Put<Counter>(*panel, "quick", {}, {});
    const auto& late = Put<Counter>(*panel, "late", {}, {});
    // "late" copies the frames and speed of "quick" but waits 55 frames, so after 60 it is halfway
    // from 1 to 3. "absent" names no child of the panel and must do no harm.
    Play(R"({"end_time": 24, "alpha_frames": [0, 0.5], "children": [
             {"name": "quick", "fps": 60, "scale_frames": [0, 1, 10, 3], "scale_interpolator": "linear"},
             {"spawn": 1, "name": "late", "start_delay": 55}, {"name": "absent", "children": [{}]}]})");
    RunSeconds(1);
    EXPECT_EQ(quick.Object().LocalScale().x, 3);
    EXPECT_NEAR(late.Object().LocalScale().x, 2, 0.01f);
    EXPECT_EQ(panel->Require<CanvasGroup>().alpha, 0.5f);
    RunSeconds(1);
    EXPECT_TRUE(quick.ends == 1 && late.ends == 1);
    EXPECT_FALSE(UIAnimationManager::IsAnimating(late.Object()));
}

}  // namespace
}  // namespace volleyn
