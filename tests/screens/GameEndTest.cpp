/*
 * Plays up to the end of a game and checks the ways on: revival through an advert, a new game
 * after a loss, and a new game after the highest merge. Lose brings the table to its limit and
 * leaves the failed panel open for the first two.
 */
#include "game/GameTest.h"

namespace volleyn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class GameEnd : public GameTest {
protected:
    /// Launches one box too many.
    void Lose() {
        Rules().SaveCurScore(900);
        // The lower score comes second, so the current score is 700 while the best stays 900.
        Rules().SaveCurScore(700);
        // With the waiting box this makes 30, the count at which the gauge is full.
        FillTable(29);
        Shoot(*this, {0, -0.3f});
        ASSERT_TRUE(RunUntilState(LevelState::GameOver));
        RunSeconds(0.5f);
        ASSERT_THAT(OpenPanels(), ElementsAre("failedPanel"));
    }
};

TEST_F(GameEnd, ReviveClearsTheSmallBoxesAndPlayGoesOn) {
    EnterEmptyTable();
    Lose();
    EXPECT_THAT(TakeSounds(), Contains("failed").Times(1));
    EXPECT_EQ(TextOf("failedPanel/curScore"), "700");
    EXPECT_EQ(TextOf("failedPanel/bestScore"), "900");
    EXPECT_TRUE(IsShown("failedPanel/finishObj"));
    EXPECT_FALSE(IsShown("failedPanel/loadingObj"));

    Click("failedPanel/adBtn");
    ASSERT_TRUE(RunUntilBoxWaits());
    EXPECT_THAT(OpenPanels(), IsEmpty());
    // Boxes up to level 3 are gone after the revival.
    EXPECT_THAT(Levels(), testing::Each(testing::Gt(3)));
    EXPECT_GE(Rules().curScore, 700);
    Shoot(*this);
    EXPECT_FALSE(TheLevel().IsHasThrowBox());
}

TEST_F(GameEnd, NewGameIsOfferedAfterFiveSecondsAndKeepsTheMode) {
    for (const std::string_view scene : {kNormalScene, kSpaceScene}) {
        EnterEmptyTable(scene);
        Lose();
        // Lose has already let half a second pass, so this looks at 4.9 seconds and the next step
        // at 5.1, on both sides of the five.
        RunSeconds(4.4f);
        EXPECT_FALSE(IsShown("failedPanel/thanksBtn"));
        RunSeconds(0.2f);
        Click("failedPanel/thanksBtn");

        RunFrames();
        EXPECT_EQ(ActiveSceneName(), scene);
        EXPECT_THAT(OpenPanels(), IsEmpty());
        EXPECT_EQ(TextOf("curScoreText"), "0");
        EXPECT_EQ(TextOf("bestScoreText"), "Best 900");
        // Fewer than the 29 that Lose laid out, so the old table was not carried over.
        EXPECT_LT(Boxes().size(), 20u);
    }
}

TEST_F(GameEnd, PassingTheHighestLevelOffersANewGame) {
    EnterEmptyTable();
    // Nothing lies above the highest level, so this merge wins the game.
    Collide(kHighestLevel, kHighestLevel);
    ASSERT_TRUE(RunUntil([] { return !OpenPanels().empty(); }));
    EXPECT_THAT(OpenPanels(), ElementsAre("gameWinPanel"));

    RunSeconds(0.5f);
    Click("restartBtn");
    RunFrames();
    EXPECT_THAT(OpenPanels(), IsEmpty());
    EXPECT_THAT(Levels(), testing::Each(testing::Lt(7)));
}

}  // namespace
}  // namespace volleyn
