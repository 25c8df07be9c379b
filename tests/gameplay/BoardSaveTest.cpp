/*
 * Checks that a table survives being stored, left and opened again, and that damaged data does not
 * spoil a game. The tests put a board under the save key, as a fixture, as records or by playing,
 * then open the scene and compare the boxes. Waits just over a second matter throughout: changes
 * are written after a delay, and a shorter wait would read the board before the write.
 */
#include <cmath>

#include "core/util/StringUtils.h"
#include "game/GameTest.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/save/PlayerPrefsSerialize.h"
#include "gameplay/save/SaveManager.h"
#include "platform/ui/Image.h"
#include "screens/app/LoginPanel.h"
#include "screens/menu/MainMenu.h"
#include "support/Fixtures.h"

namespace volleyn {
namespace {

using namespace testing;

constexpr std::string_view kKey = "save_all_box_data";
using Prefs = PlayerPrefsSerialize<SavedBoard>;

class BoardSave : public GameTest {
protected:
    // Needs a stored board that loads: with none, value() fails instead of giving 0. An answer of
    // 0 thus means a board that was written empty.
    static std::size_t StoredCount() { return Prefs::Load(kKey).value().boxes.size(); }
    static void StoreFixture(const char* name) {
        // Trimmed, so that a line break at the end of the fixture file does not become part of the
        // stored text.
        Store().SetString(kKey, std::string(StringUtils::Trim(ReadFixture(name))));
    }
};

TEST_F(BoardSave, AStoredBoardComesBackHeldStillAndThenLive) {
    StoreFixture("board-three-boxes.b64");
    Open(kNormalScene);
    ASSERT_THAT(Levels(), ElementsAre(1, 3, 11));
    EXPECT_EQ(Boxes()[1]->Object().Position(), Vec3(0.25f, 0.5f, 4.5f));
    EXPECT_EQ(Boxes()[2]->Object().Position(), Vec3(2, 3, 2));
    EXPECT_THAT(Boxes(), Each(Property(&BoxObj::GetCurState, BoxState::create)));

    // Long enough for the boxes to go live and for the board to be written again.
    RunSeconds(1.1f);
    EXPECT_THAT(Boxes(), Each(Property(&BoxObj::GetCurState, BoxState::normal)));
    EXPECT_FLOAT_EQ(MainMenu::sInstance.Value()->failProgressImage->fillAmount, 4 / 30.0f * 1.02f - 0.01f);
    // Read from the store, not the table: the third box came back at height 3, and a record below
    // 1 shows that its fall has been saved.
    const auto record = Prefs::Load(kKey).value().boxes.at(2);
    EXPECT_THAT(record->id, EndsWith("000000000003"));
    EXPECT_LT(record->posY, 1);
}

TEST_F(BoardSave, BoxesSavedInMidAirComeDownUnderTheLowLidOfTheSpaceMode) {
    EnterEmptyTable(kSpaceScene);
    FillTable(25);
    for (BoxObj* box : Boxes()) box->Object().SetPosition(box->Object().Position() + kUp * 4.0f);
    // The records must take over the raised positions before RealSaveBoxData writes them.
    for (BoxObj* box : Boxes()) box->UpdateSaveData();
    GameCtrl::sInstance->saveManager->RealSaveBoxData();
    Open(kSpaceScene);
    // Raised by 4, the boxes were saved above 3, so a height of exactly 3 shows the cap on
    // restoring.
    ASSERT_EQ(Boxes().at(0)->Object().Position().y, 3);
    RunSeconds(1);
    for (const BoxObj* box : Boxes()) EXPECT_THAT(box->Object().Position().y, AllOf(Gt(0), Lt(2)));
}

// An empty board is a valid one and must not be mistaken for a missing one, which would bring a
// preset.
TEST_F(BoardSave, AnEmptyBoardStaysEmptyAndAnUnreadableOneGivesAPreset) {
    StoreFixture("board-empty.b64");
    Open(kNormalScene);
    EXPECT_THAT(Levels(), IsEmpty());

    for (const char* text : {"not Base64!", "", "AAEAAAD/////"}) {
        // Leaving a table writes its board, so the damage is done on the start screen.
        Open(kLoginScene);
        Store().SetString(kKey, text);
        Open(kNormalScene);
        EXPECT_THAT(Levels(), Not(IsEmpty()));
        // The bad entry is gone, and the preset that replaced it has not been written yet.
        EXPECT_FALSE(Store().HasKey(kKey));
        EXPECT_THAT(TakeLog(), Contains("Unable to deserialize data for key, deleting: save_all_box_data"));
    }
}

TEST_F(BoardSave, UnusableRecordsAreDroppedAndTheOthersKept) {
    SavedBoard board;
    // The first five each break one rule. The 3e38 is a finite float, so a test for NaN and
    // infinity alone would let it through; the last record is sound and must survive.
    for (BoxData box : {BoxData{.level = 0},
                        {.level = 121},
                        {.posX = NAN, .level = 2},
                        {.posZ = 3e38f, .level = 2},
                        {.rotY = INFINITY, .level = 2},
                        {.posY = 1, .posZ = 3, .level = 5}}) {
        box.id = Rng().Guid();
        board.boxes.push_back(std::make_shared<BoxData>(box));
    }
    Prefs::Save(kKey, board);
    EnterScene(*this, kNormalScene);
    RunSeconds(2);
    ASSERT_THAT(Levels(), ElementsAre(5));
    EXPECT_TRUE(IsOnTable(*Boxes()[0]));
    // The dropped records have left the store too, not just the table.
    EXPECT_EQ(StoredCount(), 1u);
}

// The second box comes at 0.6 seconds and starts the wait again: nothing is stored at 1.5, where
// the first request alone would have been written at 1.0, and both are there at 1.7.
TEST_F(BoardSave, RequestsWaitASecondAndAPauseHoldsBackOnlyThem) {
    EnterEmptyTable();
    RunSeconds(1.1f);
    PlaceBox(1, {-2, 0.5f, 3});
    RunSeconds(0.6f);
    PlaceBox(2, {0, 0.5f, 3});
    RunSeconds(0.9f);
    EXPECT_EQ(StoredCount(), 0u);
    RunSeconds(0.2f);
    EXPECT_EQ(StoredCount(), 2u);

    // The pause delays the third box's write beyond 2 seconds but does not lose it: it is there by
    // 3.1.
    GameCtrl::sInstance->saveManager->StopSave();
    PlaceBox(3, {2, 0.5f, 3});
    RunSeconds(2);
    EXPECT_EQ(StoredCount(), 2u);
    RunSeconds(1.1f);
    EXPECT_EQ(StoredCount(), 3u);
}

// The ball of item 1 leaves the stored board empty. Then a launched box and a falling ball share
// the table, and one record is written.
TEST_F(BoardSave, LaunchedBoxesAreSavedButNotWildOnesNorFallingBalls) {
    EnterEmptyTable();
    TheLevel().UseItem1();
    RunSeconds(0.3f);
    Shoot(*this, {1, -1});
    RunSeconds(3);
    EXPECT_EQ(StoredCount(), 0u);

    ClearTable();
    Shoot(*this);
    TheLevel().CreateDropBall().Object().SetPosition({2.5f, 1, 0});
    RunSeconds(1.6f);
    EXPECT_EQ(StoredCount(), 1u);
}

TEST_F(BoardSave, EveryBallOfAShowerComesBackAfterARestart) {
    for (const std::string_view scene : {kNormalScene, kSpaceScene}) {
        EnterEmptyTable(scene);
        Rules().gameLevel = 5;  // Its target is out of a shower's reach.
        TheLevel().OpenDropBallFromSky(19);
        RunSeconds(10);
        const std::vector<int> landed = Levels();
        // Merges shrink the shower; with too few boxes left the comparison would prove little.
        ASSERT_GE(landed.size(), 5u) << scene;

        Restart();
        EnterScene(*this, scene);
        // Compared without regard to order, and before any frames are run that could merge the
        // restored boxes.
        EXPECT_THAT(Levels(), UnorderedElementsAreArray(landed)) << scene;
    }
}

// The levels differ, so a board stored by one mode and read by the other would show as the wrong
// number.
TEST_F(BoardSave, EachModeKeepsItsOwnBoard) {
    for (const auto& [scene, level] : {std::pair{kNormalScene, 5}, {kSpaceScene, 6}}) {
        EnterEmptyTable(scene);
        PlaceBox(level, {0, 0.6f, 3});
        RunSeconds(1.1f);
    }
    Restart();
    EnterScene(*this, kNormalScene);
    EXPECT_THAT(Levels(), ElementsAre(5));
    EnterScene(*this, kSpaceScene);
    EXPECT_THAT(Levels(), ElementsAre(6));
}

// Two 2s make a 3 and two 5s make a 6. Neither change is given the usual second before the table
// is left, once by the home button and once by a restart.
TEST_F(BoardSave, TheLastChangesLeaveWithTheTable) {
    EnterEmptyTable();
    RunSeconds(1.1f);
    Collide(2, 2);
    Click("homeBtn");
    RunSeconds(1);
    Click("startBtn");
    RunFrames();
    EXPECT_THAT(Levels(), ElementsAre(3));

    Collide(5, 5, {-2, 0.7f, 6});
    Restart();
    EnterScene(*this, kNormalScene);
    EXPECT_THAT(Levels(), UnorderedElementsAre(3, 6));
}

TEST_F(BoardSave, ANewGameGetsAPresetEvenInTheFrameOfAWrite) {
    StoreFixture("board-empty.b64");
    Open(kNormalScene);
    // One frame short of a second, so that the reset falls right before the frame in which the
    // write is due.
    RunFrames(kFramesPerSecond - 1);
    GameCtrl::sInstance->ResetGame();
    RunFrames();
    EXPECT_THAT(Levels(), Not(IsEmpty()));
}

TEST_F(BoardSave, EveryPresetRestsAsItIsLaidOut) {
    EnterEmptyTable();
    ASSERT_THAT(Looks().preBoxList, SizeIs(Ge(6u)));
    for (const auto& preset : Looks().preBoxList) {
        ClearTable();
        // The last character of a place's name is its level, which limits presets to single
        // digits.
        for (const GameObject* place : preset->Children()) PlaceBox(place->name.back() - '0', place->LocalPosition());
        RunSeconds(1);
        // A merge would lower the count. Checked first, it also keeps the indices below within
        // range, where box i belongs to child i.
        ASSERT_THAT(Boxes(), SizeIs(preset->ChildCount())) << preset->name;
        for (int i = 0; i < preset->ChildCount(); ++i) {
            EXPECT_LT(length(Flat(Boxes()[i]->Object().Position() - preset->Child(i).Position())), 0.05f)
                << preset->name;
        }
    }
}

}  // namespace

}  // namespace volleyn
