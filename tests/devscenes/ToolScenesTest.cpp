/*
 * Works the tool scenes and judges them mainly by the texts on screen, the sounds and the current
 * layer. Lines gathers the shown texts, and TapLabel presses whatever lies under a given text, for
 * buttons that are easier to name by their label. Sounds and calls are taken out of their records
 * when read, so a test empties them before the action that it wants to observe.
 */
#include "devscenes/DevSceneTest.h"
#include "devscenes/tools/ShowFPS.h"
#include "devscenes/tools/TestFortello.h"
#include "framework/layers/LayerManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/economy/FortelloHelper.h"

namespace volleyn {
namespace {

using testing::Contains;
using testing::Not;

class Tools : public DevSceneTest {
protected:
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const Text* text : ShownTexts()) lines.push_back(text->GetText());
        return lines;
    }

    void TapLabel(std::string_view label) {
        const std::vector<Text*> texts = ShownTexts();
        const auto text = std::ranges::find(texts, label, &Text::GetText);
        // A failed assertion leaves just this helper, and the calling test goes on.
        ASSERT_NE(text, texts.end()) << label;
        // Taps the screen at the text, so the press goes to the button that holds it.
        Tap(MiddleOf((*text)->Object()));
    }
};

TEST_F(Tools, ListChangesItsItemsAndScrollsToTheHundredth) {
    Enter("ListScene");
    EXPECT_THAT(Lines(), Contains("7"));
    for (int press = 0; press < 2; ++press) ClickAndSettle("changeBtn");
    // The number after the dash counts the presses, so both changes must have reached the item.
    EXPECT_THAT(Lines(), Contains("7 - 2"));
    Click("locateBtn");
    RunSeconds(3);
    // Scrolling to the hundredth item must also take the seventh off the screen.
    EXPECT_THAT(Lines(), testing::AllOf(Contains("100 - 2"), Not(Contains("7 - 2"))));
}

TEST_F(Tools, FrameRateShowsInBothFormsAfterHalfASecond) {
    Enter("ClockScene");
    EXPECT_THAT(Lines(), testing::IsSupersetOf({"FPS:0.00", "FPS: 0.00"}));
    RunSeconds(0.4f);
    // Frames are run at 60 a second, so both counters must settle on exactly that.
    EXPECT_THAT(Lines(), testing::IsSupersetOf({"FPS:60.00", "FPS: 60.00"}));

    // The form with a space belongs to this component, so only that form is expected to vanish.
    Find("DevCanvas").Require<ShowFPS>().SetEnabled(false);
    RunFrames();
    EXPECT_THAT(Lines(), Not(Contains("FPS: 60.00")));
}

TEST_F(Tools, ClockTicksOnceASecond) {
    Enter("ClockScene");
    const std::string first = TextOf("timeText");
    EXPECT_EQ(std::ranges::count(first, '\n'), 1);
    // The jump of an hour must show at the next tick and not before. The unchanged text after half
    // a second proves that it is not rewritten in each frame.
    Time().Shift(std::chrono::hours{1});
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("timeText"), first);
    RunSeconds(0.5f);
    EXPECT_NE(TextOf("timeText"), first);
}

TEST_F(Tools, PanelReachesTheServicesAndHidesItself) {
    Enter("LayerScene");
    ClickAndSettle("pushBtn");
    TapLabel("Reward 42");
    EXPECT_EQ(FortelloHelper::activityName.Value(), "ID_42");
    TapLabel("测试模块");
    EXPECT_THAT(host->mediation.TakeCalls(), Contains("ShowDebugger"));
    // The label ends in a space, and TapLabel compares whole texts.
    TapLabel("关闭 ");
    EXPECT_THAT(Lines(), Not(Contains("Reward 42")));

    // Closing hid the panel's contents, but it takes the back button to return to the layer
    // beneath. Pushing again shows the contents once more.
    ClickAndSettle("backBtn");
    EXPECT_TRUE(LayerManager::Instance().IsCurrentLayer("TestLayer"));
    ClickAndSettle("pushBtn");
    EXPECT_THAT(Lines(), Contains("Reward 42"));
}

TEST_F(Tools, ACoveredLayerAnswersNoPress) {
    Enter("LayerScene");
    // Measured while the button is still uncovered, because the tap below goes to this spot on the
    // screen and not to the button.
    const Vec2 dialogKey = MiddleOf(Find("dialogBtn"));
    ClickAndSettle("pushBtn");
    TakeSounds();
    Tap(dialogKey);
    RunSeconds(1);
    EXPECT_THAT(TakeSounds(), Not(Contains("dialog_show")));
    EXPECT_TRUE(LayerManager::Instance().IsCurrentLayer("Fortello"));

    ClickAndSettle("backBtn");
    // The counterpart of the silence above: once uncovered, the same button does make its sound.
    ClickAndSettle("dialogBtn");
    EXPECT_THAT(TakeSounds(), Contains("dialog_show"));
}

TEST_F(Tools, DialogOpensWithItsSoundAndIsDismissed) {
    Enter("LayerScene");
    ClickAndSettle("dialogBtn");
    EXPECT_THAT(TakeSounds(), Contains("dialog_show"));
    ClickAndSettle("button_positive");
    EXPECT_TRUE(LayerManager::Instance().IsCurrentLayer("TestLayer"));
}

}  // namespace

}  // namespace volleyn
