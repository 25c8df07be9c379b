/*
 * Drives the bar around the table through clicks, launches and simulated time. It checks the
 * counters, the item buttons and their stock, the wallet, the plane with its offers, free launches
 * and the slide in and out. Several tests concern the gauge, which counts boxes up to 30, and a
 * marker on it that starts a sky drop when the gauge crosses or reaches it. Those set the gauge
 * with FillGaugeTo and read the marker back as a box count with MarkedCount.
 */
#include "game/GameTest.h"
#include "gameplay/box/DrawLine.h"
#include "gameplay/box/NormalResCtrl.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "screens/menu/MainMenu.h"
#include "support/Screenful.h"

namespace volleyn {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

class MenuBar : public TableTest {
protected:
    // Asked for anew on every call, so a test that enters another scene does not hold on to the
    // former menu.
    static MainMenu& Menu() { return *MainMenu::sInstance.Value(); }

    /// The count of boxes, the waiting one included, at which the gauge reaches the marker.
    static int MarkedCount() {
        // The gauge is 1060 wide around its middle, so x from -530 to 530 becomes a fill from 0 to
        // 1.
        const float fill = (Menu().dropItemObj->LocalPosition().x + 530) / 1060;
        // Undoes fill = count / 30 * 1.02 - 0.01. A marker at x = 0 has a fill of 0.5, and 0.51 /
        // 1.02 * 30 gives 15 boxes.
        return static_cast<int>(std::lround((fill + 0.01f) / 1.02f * 30));
    }

    void ExpectShownAfter(std::string_view path, float seconds) {
        // Leaves a window of one second around the expected moment: for 60, still hidden at 59.5
        // and shown by 60.5.
        RunSeconds(seconds - 0.5f);
        EXPECT_FALSE(IsShown(path));
        EXPECT_TRUE(RunUntil([=] { return IsShown(path); }, 1));
    }

    void FillGaugeTo(int count) {
        ClearTable();
        // One fewer, because the waiting box counts too.
        FillTable(count - 1);
        // Makes the menu take up the new count without a launch.
        TheLevel().CheckGameFail();
    }
};

TEST_F(MenuBar, CountersFollowALaunchAndAMerge) {
    Shoot(*this);
    EXPECT_EQ(TextOf("stepText"), "99");
    ClearTable();
    Collide(5, 5);

    const std::string score = std::to_string(Rules().degreeDataList[5].score);
    EXPECT_EQ(TextOf("curScoreText"), score);
    EXPECT_EQ(TextOf("bestScoreText"), "Best " + score);
    EXPECT_FLOAT_EQ(Menu().expProgress->fillAmount, 1.0f / static_cast<float>(Rules().GetNeedExp()));
    // Three boxes give 0.1 * 1.02 - 0.01 = 0.092, the formula that MarkedCount turns round.
    EXPECT_FLOAT_EQ(Menu().failProgressImage->fillAmount, 3 / 30.0f * 1.02f - 0.01f);
}

TEST_F(MenuBar, ABadgeServesTenLevels) {
    // The icon is (level - 1) / 10, starting again after 36 icons: 360 gives 35, and 361 gives 36,
    // which is 0 again.
    for (const auto& [level, icon] : {std::pair{10, 0}, {11, 1}, {360, 35}, {361, 0}}) {
        Rules().userLevel = level;
        Menu().UpdateUser();
        EXPECT_EQ(Menu().userLevelIcon->sprite, Looks().levelIconList[icon]) << level;
    }
}

TEST_F(MenuBar, AimLineLeadsFromTheBoxAndTheItemButtonsLetTheDragPass) {
    const Vec2 box = Camera::Main()->WorldToScreen(TheLevel().GetThrowObj()->Object().Position());
    // The drag goes down and to the left, and the line leads the opposite way, so its dots lie
    // above and to the right of the box.
    Aim(*this, {-1, -1});
    RunFrames(2);
    for (GameObject* dot : Menu().dropLineImage->root->Children()) {
        EXPECT_GT(MiddleOf(*dot).x, box.x);
        EXPECT_GT(MiddleOf(*dot).y, box.y);
    }
    // While aiming, the buttons must not catch the pointer; after the release they can be clicked
    // again.
    EXPECT_THAT(WhyNotClickable(Find("item1Btn")), testing::Not(IsEmpty()));

    Release();
    EXPECT_FALSE(Menu().dropLineImage->Object().IsActive());
    EXPECT_THAT(WhyNotClickable(Find("item1Btn")), IsEmpty());
}

TEST_F(MenuBar, ItemsSpendTheirStockAndThenAskForAnAdvert) {
    // Takes two from a stock of three, so the first use below spends the last one and the second
    // needs an advert.
    Rules().AddItemUseAmount(2, -2);
    Menu().UpdateItems();
    EXPECT_EQ(TextOf("item2Btn/count"), "1");
    EXPECT_FALSE(IsShown("item2Btn/badge"));

    for (int use = 0; use < 2; ++use) {
        Click("item2Btn");
        ASSERT_TRUE(TheLevel().IsUseItem(2));
        Click("item1Btn");
        EXPECT_EQ(Rules().GetItemUseAmount(1), 3) << "one item at a time";
        // Waits for the box as well, since an item cannot be used without one, as the end of this
        // test shows.
        ASSERT_TRUE(RunUntil([] { return !TheLevel().IsUseItem(2) && TheLevel().IsHasThrowBox(); }));
        // Still zero after the second pass: the advert's item is used at once and not added to the
        // stock.
        EXPECT_EQ(Rules().GetItemUseAmount(2), 0);
        EXPECT_TRUE(IsShown("item2Btn/badge"));
    }

    Shoot(*this);
    Click("item1Btn");
    EXPECT_EQ(Rules().GetItemUseAmount(1), 3) << "no box waits";
}

TEST_F(MenuBar, SpaceModeHasTheBlackHoleAndRainbowsOfItsOwn) {
    EXPECT_FALSE(IsShown("item3Btn"));
    EnterEmptyTable(kSpaceScene);
    EXPECT_FALSE(IsShown("item2Btn"));

    Click("item3Btn");
    EXPECT_TRUE(RunUntil([] { return IsShown("holeLight"); }, 2));
    // The hole must have finished, because a second item is refused while one is in use.
    ASSERT_TRUE(RunUntil([] { return !IsShown("holeLight") && !TheLevel().IsUseItem(3); }));
    Click("item1Btn");
    EXPECT_EQ(TextOf("item1Btn/count"), "2");
    // Here item1Btn draws on stock 4, so stock 1 keeps its three while 3 and 4 have each lost one.
    for (const auto& [id, left] : {std::pair{1, 3}, {3, 2}, {4, 2}}) EXPECT_EQ(Rules().GetItemUseAmount(id), left);
}

TEST_F(MenuBar, OnlyTheWalletOpensWhileTheLevelIsNotInGame) {
    // With the game won, three of the four buttons do nothing, and cashOutBtn alone opens a panel.
    TheLevel().SetLevelState(LevelState::GameWin);
    for (const char* button : {"settingBtn", "skinBtn", "homeBtn", "cashOutBtn"}) Click(button);
    EXPECT_THAT(OpenPanels(), ElementsAre("getCashPanel"));

    RunSeconds(0.5f);
    Click("helpBtn");
    RunSeconds(0.5f);
    EXPECT_THAT(TextOf("rulesPanel/rule"), testing::HasSubstr("not real money"));
    Click("rulesPanel/closeBtn");
    EXPECT_THAT(OpenPanels(), ElementsAre("getCashPanel"));
}

TEST_F(MenuBar, MarkerComesAfterAMinuteAndEverAfterTwentySecondsLater) {
    ExpectShownAfter("dropItemObj", 60);
    EXPECT_THAT(MarkedCount(), AllOf(Ge(9), Le(12)));
    // The longer wait is remembered across a restart, so the second marker takes 80 seconds.
    Restart();
    EnterEmptyTable();
    ExpectShownAfter("dropItemObj", 80);
}

TEST_F(MenuBar, GaugeThatReachesTheMarkerFromEitherSideStartsASkyDrop) {
    for (const int side : {-1, 1}) {
        EnterEmptyTable();
        // Markers are laid from 9 to 12, so 1 is sure to lie below and 14 above.
        FillGaugeTo(side < 0 ? 1 : 14);
        // 81 seconds cover both the first wait of 60 and the later ones of 80.
        ASSERT_TRUE(RunUntil([] { return IsShown("dropItemObj"); }, 81));
        const int marked = MarkedCount();

        // One box short of the marker on the starting side must not set it off; the next call
        // lands on it.
        FillGaugeTo(marked + side);
        EXPECT_TRUE(IsShown("dropItemObj"));
        FillGaugeTo(marked);
        EXPECT_FALSE(IsShown("dropItemObj"));
        // More than three boxes beyond the marked count can come from the drop alone, as nothing
        // is launched.
        EXPECT_TRUE(RunUntil([=] { return std::ssize(Boxes()) > marked + 3; }, 10));
    }
}

TEST_F(MenuBar, GaugeThatLeavesAMarkerLaidWhereItStandsStartsASkyDrop) {
    constexpr int kStanding = 10;
    for (const int side : {-1, 1}) {
        // The marker's place is drawn at random: wait for one laid where the gauge stands.
        int marked = 0;
        // If the four places were equally likely, 40 misses in a row would happen about once in
        // 100,000 runs.
        for (int tries = 0; tries < 40 && marked != kStanding; ++tries) {
            EnterEmptyTable();
            FillGaugeTo(kStanding);
            ASSERT_TRUE(RunUntil([] { return IsShown("dropItemObj"); }, 81));
            marked = MarkedCount();
        }
        ASSERT_EQ(marked, kStanding);

        // Gives the menu time to react while the gauge rests on the marker; moving off it by one
        // box, either way, is what counts.
        RunSeconds(1);
        EXPECT_TRUE(IsShown("dropItemObj")) << "standing on it is no crossing";
        FillGaugeTo(kStanding + side);
        EXPECT_FALSE(IsShown("dropItemObj")) << side;
        EXPECT_TRUE(RunUntil([=] { return std::ssize(Boxes()) > kStanding + side + 3; }, 10)) << side;
    }
}

TEST_F(MenuBar, PlaneOffersTheItemsInTurnAndLeavesWhenIgnored) {
    const auto isFlying = [] { return Menu().itemFlyPlane->IsActive(); };
    ASSERT_TRUE(RunUntil(isFlying, 36));
    // The plane stays about 27 seconds: it is still there after 26.9 and gone after 27.1.
    RunSeconds(26.9f);
    EXPECT_TRUE(isFlying());
    RunSeconds(0.2f);
    EXPECT_FALSE(isFlying());

    // The next one comes about 35 seconds after the last has left, whether that was ignored or
    // clicked.
    RunSeconds(34);
    EXPECT_FALSE(isFlying());
    ASSERT_TRUE(RunUntil(isFlying, 2));
    RunSeconds(2);
    // The ignored offer is not repeated: the second plane carries the next item.
    EXPECT_EQ(Find("itemFlyPlaneBtn").Require<Image>().sprite->name, "SpeedUp");
    Click("itemFlyPlaneBtn");
    EXPECT_FALSE(isFlying());
    EXPECT_TRUE(TheLevel().speedUpObjs->IsActive());
    EXPECT_TRUE(RunUntil(isFlying, 36));
}

TEST_F(MenuBar, FreeLaunchesCatchUpAndStopAtAHundred) {
    Rules().AddStepCount(-5);
    // Launches came due 65, 35 and 5 seconds ago, so 95 becomes 98. The countdown then starts from
    // a full 30 seconds.
    Menu().nextFreeCoinTime = Time().UtcNow() - 65s;
    Menu().freeCoinTimer = Menu().StartRoutine(Menu().StarFreeCoin());
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("stepText"), "98");
    EXPECT_EQ(TextOf("nextStepTimeText"), "next in 30s");

    // An hour would bring 120 launches, but the count stops at 100, the countdown is emptied and
    // the routine ends.
    Time().Shift(1h);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("stepText"), "100");
    EXPECT_EQ(TextOf("nextStepTimeText"), "");
    EXPECT_FALSE(Menu().freeCoinTimer);
}

TEST_F(MenuBar, WarningSoundsAtMostTwiceAMinute) {
    // The calls come at 0, 10, 20, 30 and 40 seconds, and two of the five may sound.
    for (int call = 0; call < 5; ++call) {
        Menu().PlayWarningSound();
        RunSeconds(10);
    }
    EXPECT_THAT(TakeSounds(), Contains("warning").Times(2));
}

TEST_F(MenuBar, TopGivesWayToANotchAndSlidesOutAndIn) {
    const float usual = Find("homeBtn").Position().y;
    host->device.model = "samsung SM-A105M";
    // The scene is entered again after the model is set, so the new menu is laid out for a screen
    // with a notch, 30 lower.
    EnterEmptyTable();
    EXPECT_FLOAT_EQ(Find("homeBtn").Position().y, usual - 30);

    Menu().ShowCloseAni();
    RunSeconds(1);
    EXPECT_FALSE(IsShown("skinBtn"));
    Menu().ShowOpenAni();
    RunSeconds(1);
    EXPECT_TRUE(IsShown("skinBtn"));
}

}  // namespace
}  // namespace volleyn
