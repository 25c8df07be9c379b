/*
 * Takes a level through play, win, loss and revival, and checks which boxes remain and whether new
 * ones are dealt. Most tests set the table up by hand, trigger a change of state and then wait for
 * the state or for a box at the launch spot. The target level follows from Rules().gameLevel, so a
 * test that changes the game level does it before the win. Progress is read back from the store,
 * where each mode has its own keys.
 */
#include "game/GameTest.h"
#include "gameplay/items/TopWall.h"

namespace volleyn {
namespace {

using namespace testing;

class Level : public TableTest {
protected:
    // Merges two boxes one level below the target, which makes the target box, and waits up to a
    // second for the win. A failed assertion here leaves this helper but not the test that called
    // it.
    void Win(Vec3 at = {0, 0.7f, 0}) {
        Collide(Rules().GetTargetLevel() - 1, Rules().GetTargetLevel() - 1, at);
        ASSERT_TRUE(RunUntilState(LevelState::GameWin, 1));
    }

    /// The boxes that exist, on the table's list or not.
    static std::size_t BoxObjects() { return GameObject::FindWithTag(BoxObj::BOX_TAG).size(); }
};

TEST_F(Level, AWinTurnsTheTableAndPlayGoesOnInBothModes) {
    for (const auto& [scene, key] : {std::pair{kNormalScene, "game_level"}, {kSpaceScene, "game_space_level"}}) {
        SCOPED_TRACE(scene);
        EnterEmptyTable(scene);
        FillTable(15);
        // Noted before the win, so the comparison after the turn shows that the winning boxes are
        // gone and the other fifteen kept their levels and order.
        const std::vector<int> levels = Levels();
        const GameObject& desk = *TheLevel().deskObj;
        const Mat4 rest = desk.LocalToWorld();
        Win();
        EXPECT_EQ(Store().GetInt(key), 2);
        EXPECT_FALSE(TheLevel().IsHasThrowBox());

        ASSERT_TRUE(RunUntil([&] { return desk.Forward().y < -0.99f; })) << "upside down";
        // While the desk is turned over at -2, the boxes are held above 1.5, clear of it.
        EXPECT_NEAR(desk.Position().y, -2, 0.01f);
        for (const BoxObj* box : Boxes()) EXPECT_GT(box->Object().Position().y, 1.5f);
        // The push bar has to appear within two seconds in the space scene and stay away in the
        // normal one, so the result of the wait is itself compared.
        EXPECT_EQ(RunUntil([] { return TheLevel().pushBar->IsActive(); }, 2), scene == kSpaceScene);

        ASSERT_TRUE(RunUntilBoxWaits());
        EXPECT_EQ(desk.LocalToWorld(), rest);
        EXPECT_EQ(Levels(), levels);
        // The one extra object is the box waiting at the launch spot, which is not on the table's
        // list. A higher count would mean a box left behind by the win.
        EXPECT_EQ(BoxObjects(), levels.size() + 1);
        EXPECT_THAT(TakeSounds(), IsSupersetOf({"targetShine", "targetBreak", "turnOver"}));
        // Gives the boxes time to settle after the turn. By then the ceiling's collider has to be
        // on again and the boxes down below it.
        RunSeconds(4);
        EXPECT_TRUE(TheLevel().ceilingObj->colliderObj->IsEnabled());
        for (const BoxObj* box : Boxes()) EXPECT_TRUE(IsOnTable(*box) && box->Object().Position().y < 2);
    }
}

TEST_F(Level, AWinClearsTheBoxesThatAreNoLongerDealt) {
    // The win raises the game level to 11, where the dealt levels start at 7. The box of level 6
    // therefore goes and the 7 stays.
    Rules().gameLevel = 10;
    PlaceBox(6, {-2, 0.5f, 6});
    PlaceBox(7, {2, 0.5f, 6});
    Win();
    ASSERT_TRUE(RunUntilBoxWaits());
    EXPECT_THAT(Levels(), ElementsAre(7));
    EXPECT_EQ(Rules().GetTargetLevel(), 17);
}

TEST_F(Level, ASecondTargetBoxJoinsTheTableInsteadOfWinningAgain) {
    // At game level 1 the target is 7, so this merge already makes a target box. The second one
    // must stay as an ordinary 7, and the game level goes up to 2, not 3.
    Collide(6, 6, {-2, 0.7f, 3});
    Win({2, 0.7f, 3});
    ASSERT_TRUE(RunUntilBoxWaits());
    EXPECT_EQ(Rules().gameLevel, 2);
    ASSERT_THAT(Levels(), ElementsAre(7));
    EXPECT_FALSE(TheLevel().IsHasBoxWork());
}

TEST_F(Level, ALevelThatEndsInItsFirstSecondStaysEnded) {
    GameCtrl::sInstance->TryOverGame();
    // Two seconds outlast the start of the level, so a start that still switched the game to play
    // would show here.
    EXPECT_FALSE(RunUntilState(LevelState::InGame, 2));
}

TEST_F(Level, ALevelWonInItsFirstSecondStaysWon) {
    LevelCtrl& level = TheLevel();
    // StartAni gets a finished target box, so the win begins at once, with no merge to wait for.
    level.StartAni(PlaceBox(Rules().GetTargetLevel(), {0, 0.7f, 3}));
    RunSeconds(1.2f);
    EXPECT_EQ(level.GetLevelState(), LevelState::GameWin);
}

TEST_F(Level, AWinTakesTheRainbowBallAwayWaitingOrInFlight) {
    // The frame counts let the win catch the ball at different moments after the item is used,
    // from before its first frame to half a second or so later.
    for (const int frames : {0, 5, 11, 12, 30}) {
        TheLevel().UseItem1();
        RunFrames(frames);
        TheLevel().StartAni(PlaceBox(Rules().GetTargetLevel(), {0, 0.7f, 3}));
        ASSERT_TRUE(RunUntilBoxWaits());
        // The single object is the newly dealt box: both the ball and the target box have to be
        // gone.
        EXPECT_EQ(BoxObjects(), 1u) << frames;
        EXPECT_FALSE(TheLevel().GetThrowObj()->IsAllLevel());
        Shoot(*this);
        ASSERT_TRUE(RunUntilBoxWaits(2));
        ClearTable();
    }
}

TEST_F(Level, PassingTheHighestLevelStartsThatModeOver) {
    // Both modes get a high level, so the end shows that the finished mode starts over at 1 while
    // the other keeps its 40.
    Store().SetInt("game_level", 40);
    Store().SetInt("game_space_level", 103);
    EnterEmptyTable(kSpaceScene);
    Collide(kHighestLevel, kHighestLevel);
    RunSeconds(1);
    EXPECT_THAT(OpenPanels(), ElementsAre("gameWinPanel"));
    // A merge behind the open win panel must not save the board again or leave a score for the new
    // game.
    Collide(100, 100, {2, 0.7f, 3});
    RunSeconds(6);
    EXPECT_FALSE(Store().HasKey("space_save_all_box_data"));
    EXPECT_EQ(Rules().curScore, 0);
    EXPECT_EQ(Store().GetInt("game_space_level"), 1);
    EXPECT_EQ(Store().GetInt("game_level"), 40);
}

TEST_F(Level, AWildBoxTakenFromTheLaunchSpotLetsBoxesComeAgain) {
    for (void (LevelCtrl::*discard)() : {&LevelCtrl::CloseThrowBox, &LevelCtrl::ThrowMaxBox}) {
        TheLevel().UseItem1();
        RunSeconds(0.3f);
        ASSERT_TRUE(TheLevel().GetThrowObj()->IsAllLevel());
        (TheLevel().*discard)();
        // Throwing the box away has to end the item as well; the deals that follow then bring
        // ordinary boxes.
        EXPECT_FALSE(TheLevel().IsUseItem(1));
        ASSERT_TRUE(RunUntilBoxWaits());
        Shoot(*this);
        ASSERT_TRUE(RunUntilBoxWaits(2));
        EXPECT_FALSE(TheLevel().GetThrowObj()->IsAllLevel());
        ClearTable();
    }
}

TEST_F(Level, TheTwentyNinthBoxEndsTheGame) {
    const auto dealOnto = [](int count) {
        ClearTable();
        FillTable(count);
        // Removing the waiting box makes the level deal another, and the boxes are counted at that
        // deal.
        TheLevel().CloseThrowBox();
    };
    dealOnto(29);
    // Taken away at once and before the deal, so 28 boxes are counted and the game goes on. The
    // second round leaves all 29 and loses.
    DestroyImmediate(Boxes()[0]->Object());
    ASSERT_TRUE(RunUntilBoxWaits());
    EXPECT_THAT(OpenPanels(), IsEmpty());

    dealOnto(29);
    ASSERT_TRUE(RunUntilState(LevelState::GameOver, 1));
    EXPECT_THAT(OpenPanels(), ElementsAre("failedPanel"));
}

TEST_F(Level, AMergeOnAFullTableEndsTheGameToo) {
    FillTable(27);
    // The 27 boxes and these two make 29. The state is read without waiting for a deal, so the
    // merge itself has to end the game.
    Collide(1, 1, {0, 0.5f, -1});
    EXPECT_EQ(TheLevel().GetLevelState(), LevelState::GameOver);
}

TEST_F(Level, TheReviveClearsTheSmallBoxes) {
    for (const auto& [gameLevel, highestCleared] : {std::pair{2, 3}, {9, 8}}) {
        ClearTable();
        Rules().gameLevel = gameLevel;
        // Places the levels just below, at and just above the limit. At game level 2 these are 2,
        // 3 and 4, and only the 4 survives.
        for (int i = -1; i <= 1; ++i) PlaceBox(highestCleared + i, {2 * i, 0.6f, 3});
        TheLevel().SetLevelState(LevelState::GameOver);
        TheLevel().ReviveGame();
        // Play has to resume between 0.7 and 0.8 seconds after the revive, not before.
        EXPECT_FALSE(RunUntilState(LevelState::InGame, 0.7f));
        EXPECT_TRUE(RunUntilState(LevelState::InGame, 0.1f));
        EXPECT_THAT(Levels(), ElementsAre(highestCleared + 1));
    }
}

TEST_F(Level, AReviveDoesNotCutAWinShort) {
    Win();
    TheLevel().ReviveGame();
    // The revive must not switch the running win back to play; the turn of the table goes on and
    // ends with a new box.
    EXPECT_FALSE(RunUntilState(LevelState::InGame, 3));
    EXPECT_TRUE(RunUntilBoxWaits());
}

TEST_F(Level, BoxesAboveTheLineCanBePutBack) {
    const BoxObj& high = PlaceBox(1, {0, 3.4f, 5});
    const BoxObj& low = PlaceBox(2, {0, 0.5f, 6});
    TheLevel().StartRoutine(TheLevel().CheckStartGame());
    // No frame runs in between, so the routine has to move the high box as soon as it is started.
    EXPECT_EQ(Flat(high.Object().Position()), TheLevel().startPosArray[0]->Position());
    EXPECT_EQ(low.Object().Position().z, 6);
}

TEST_F(Level, ABrokenTuningFileStopsTheGameAndNamesItsKey) {
    // The first text gives the key a list of two numbers, the second misspells it. The shortened
    // name in the expected message fits both.
    for (const char* values : {R"({"upSpeed": [1, 2]})", R"({"upSped": 1})"}) {
        Overlay("Tuning/space.json", values);
        Restart();
        EXPECT_THAT([this] { Open(kSpaceScene); }, ThrowsMessage<FatalError>(HasSubstr("key \"upSp")));
    }
}

TEST_F(Level, ACopyOfTheLevelCanTakeOverItsBoxes) {
    const BoxObj& box = PlaceBox(2, {1, 0.5f, 6});
    LevelCtrl& next = GameCtrl::sInstance->CreateNextLevelObj();
    // The boxes are handed over before the old level is destroyed, and the new level is made the
    // current one before it begins.
    next.AddLastBox(TheLevel());
    Destroy(TheLevel().Object());
    GameCtrl::sInstance->SetLevelObj(next);
    next.BeginGame();
    RunSeconds(1);
    // Compares addresses: the new level has to keep the very same box, not make a copy.
    EXPECT_THAT(Boxes(), ElementsAre(&box));
    Shoot(*this);
    EXPECT_THAT(Boxes(), SizeIs(2));
}

}  // namespace

}  // namespace volleyn
