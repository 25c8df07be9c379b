/*
 * Presses the cheat and popup buttons and checks their effect on the level, the rules and the
 * panels. The cheats start from an empty table, so whatever appears there comes from the button.
 * Effects that take time are awaited with a limit, and the rest are read directly after the click.
 */
#include "devscenes/DevSceneTest.h"
#include "gameplay/items/BombBox.h"
#include "gameplay/rules/LogicCtrl.h"
#include "screens/minigames/NewSlotMachine.h"

namespace volleyn {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Cheats : public DevSceneTest {
protected:
    void SetUp() override {
        // The game has to be running before a scene can be entered.
        DevSceneTest::SetUp();
        EnterEmptyTable("CheatScene");
    }
};

TEST_F(Cheats, SwitchHidesAndShowsTheRest) {
    // The first press hides and the second shows again, so the order of the two values matters.
    for (const bool shown : {false, true}) {
        Click("switchBtn");
        EXPECT_EQ(IsShown("TestUI/okBtn"), shown);
    }
}

TEST_F(Cheats, BringTheirPiecesOntoTheTable) {
    const LevelCtrl& level = TheLevel();
    const std::pair<std::string_view, Ref<GameObject>> cases[] = {
        {"tuiziBtn", level.tuiziObj},
        {"speedBtn", level.pushBar},
        {"blackBtn", level.holeObj},
        {"shakeBtn", GameCtrl::sInstance->chuiziObj},
    };
    for (const auto& cheat : cases) {
        const auto isShown = [&] { return cheat.second->IsActive(); };
        // The piece must start hidden, or its appearance would prove nothing about the button.
        EXPECT_FALSE(isShown()) << cheat.first;
        Click(cheat.first);
        EXPECT_TRUE(RunUntil(isShown, 3)) << cheat.first;
        // The pieces also leave by themselves, within ten seconds.
        EXPECT_TRUE(RunUntil(std::not_fn(isShown), 10)) << cheat.first;
    }
}

TEST_F(Cheats, DropABombAndTenBalls) {
    Click("boomTestBtn");
    EXPECT_NE(TheLevel().Object().GetInChildren<BombBox>(), nullptr);
    // Gives the bomb time to go off, so that it does not disturb the balls that follow.
    RunSeconds(5);

    Click("skyDropBtn");
    RunSeconds(6);
    // With three merges, for example, 7 boxes and 3 points remain. The sum holds because the table
    // and the experience start empty.
    EXPECT_EQ(std::ssize(Boxes()) + Rules().curExp, 10);  // Each merge trades a box for a point.
}

TEST_F(Cheats, ChangeTheWaitingBox) {
    Click("testBtn1");
    EXPECT_EQ(TheLevel().GetThrowObj()->GetCurLevel(), Rules().GetTargetLevel() - 1);

    // Removes the waiting box first, so that the one found next must come from the click.
    TheLevel().CloseThrowBox();
    Click("addCash");
    ASSERT_TRUE(TheLevel().IsHasThrowBox());
    EXPECT_EQ(TheLevel().GetThrowObj()->Object().tag, "Untagged");

    TheLevel().CloseThrowBox();
    TheLevel().SetLevelState(LevelState::GameWin);
    Click("addCash");
    // Once the game is won, the same button brings no new box.
    EXPECT_FALSE(TheLevel().IsHasThrowBox());
}

TEST_F(Cheats, GiveExperienceAndOfferLaunches) {
    Click("addexp");
    EXPECT_EQ(Rules().curExp, 1000);
    Click("TestUI/okBtn");
    EXPECT_THAT(OpenPanels(), ElementsAre("freeStepPanel"));
}

TEST_F(Cheats, BlastPushesABoxOffTheMark) {
    // The box stands to the right of the mark, so the blast must push it towards positive x. The
    // second that follows lets it come to rest first.
    const BoxObj& box = PlaceBox(1, Find("bomTest").Position() + Vec3{0.8f, 0.45f, 0});
    RunSeconds(1);
    Click("blastBtn");
    EXPECT_GT(box.rigidbody->velocity.x, 0.5f);
}

TEST_F(DevSceneTest, EachPopupOpens) {
    // The slot panel comes last on purpose: the spins below use it while it is still open.
    for (const auto& [button, panel] : {std::pair{"giftBtn", "getCashPanel"},
                                        {"rollBtn", "getCashPanel"},
                                        {"ratingBtn", "ratingPanel"},
                                        {"Popups/languageBtn", "languagePanel"},
                                        {"slotsBtn", "slotPanel"}}) {
        // Entering the scene again closes the previous panel, so exactly one is open at each
        // check.
        Enter("PopupScene");
        ClickAndSettle(button);
        EXPECT_THAT(OpenPanels(), ElementsAre(panel));
    }
    for (int spin = 0; spin < 2; ++spin) {
        // Drops the sounds so far, so that the second spin cannot pass on the sound of the first.
        TakeSounds();
        ClickAndSettle("spinBtn");
        EXPECT_THAT(TakeSounds(), Contains("numberGun"));
    }
}

}  // namespace

}  // namespace volleyn
