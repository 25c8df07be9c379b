/*
 * Has a scripted player play whole games and checks that they can be won, lost, resumed and
 * repeated. Play hands the player a condition that also checks the position of each box, so a test
 * fails as soon as one leaves the table. Board turns the table into plain values that outlive the
 * boxes, which lets a test compare it across a restart or a second game.
 */
#include "game/GameTest.h"
#include "game/Player.h"
#include "support/Profile.h"

namespace volleyn {
namespace {

using namespace testing;

class PlayThrough : public GameTest {
protected:
    static std::vector<Vec4> Board() {
        std::vector<Vec4> board;
        // The level goes into the fourth component, so one comparison covers place and level.
        for (const BoxObj* box : Boxes()) board.emplace_back(box->Object().Position(), box->GetCurLevel());
        return board;
    }

    /// Plays on, and fails as soon as a box is off the table.
    bool Play(const std::function<bool()>& until, float seconds) {
        const auto watch = [&] {
            // Outside a game scene there is no GameCtrl and hence no level to look at; the player
            // just goes on.
            if (!GameCtrl::sInstance) return false;
            TheLevel().ForEachBox(
                [](const BoxObj& box) { ASSERT_TRUE(IsOnTable(box)) << "at frame " << Time().Frame(); });
            // The assertion above ends only the inner lambda. A failure therefore stops play here,
            // and Play returns true for it as well.
            return HasFailure() || until();
        };
        return player.PlayUntil(watch, seconds);
    }

    Player player{*this};
};

TEST_F(PlayThrough, ANewPlayerWinsTwoLevelsInARow) {
    // Two wins lead from level 1 to 3. Waiting for play as well makes sure that the second turn of
    // the table has finished.
    ASSERT_TRUE(Play([] { return Rules().gameLevel == 3 && TheLevel().IsInGame(); }, 10 * kMinute));
    EXPECT_GT(Rules().userLevel, 1);
}

TEST_F(PlayThrough, TheSpaceModeCanBeWonToo) {
    EnterScene(*this, kSpaceScene);
    ASSERT_TRUE(Play([] { return Rules().gameLevel == 3 && TheLevel().IsInGame(); }, 10 * kMinute));
    // The fallback of 1 covers a key that was never written: wins in space must not raise the
    // normal level.
    EXPECT_EQ(Store().GetInt("game_level", 1), 1);
}

TEST_F(PlayThrough, APlayerWhoDoesNotAimFillsTheTable) {
    player.aims = false;
    Store().SetInt("is_unlock_spacemodel", 1);  // Or its notice would lead the player away.
    ASSERT_TRUE(Play([] { return TheLevel().GetLevelState() == LevelState::GameOver; }, 60 * kMinute));
    EXPECT_GE(Boxes().size(), 28u);
    EXPECT_THAT(OpenPanels(), Contains("failedPanel"));
}

TEST_F(PlayThrough, ARestartBringsBackTheBoardTheScoreAndTheLevel) {
    Store().SetInt("game_level", 3);
    ASSERT_TRUE(Play([this] { return player.launches == 15; }, 2 * kMinute));
    // The boxes have to come to rest before they are noted, or the restored board could not match.
    RunSeconds(12);
    const std::vector<Vec4> board = Board();
    const int score = Rules().curScore;
    ASSERT_GT(score, 0);

    Restart();
    RunSeconds(1);
    Click("startBtn");
    RunSeconds(1);
    EXPECT_EQ(Rules().gameLevel, 3);
    EXPECT_EQ(TextOf("curScoreText"), std::to_string(score));
    // The distance includes the level. Levels differ by at least 1, so a box of the wrong level
    // can never count as near.
    const auto isNear = [](const auto& pair) { return distance(std::get<0>(pair), std::get<1>(pair)) < 0.05f; };
    EXPECT_THAT(Board(), Pointwise(Truly(isNear), board));
}

TEST_F(PlayThrough, TheSameSeedAndInputGiveTheSameGame) {
    const auto playAfresh = [this](std::uint64_t seed) {
        // The order matters: the game is closed before its data is deleted, and the seed is set
        // before the launch. A leftover board would make the second game start differently.
        ShutDown();
        std::filesystem::remove_all(options.dataFolder);
        options.seed = seed;
        Launch();
        // The condition is never met, so the player uses up the full two minutes and the result
        // says nothing.
        std::ignore = Player(*this).PlayUntil([] { return false; }, 2 * kMinute);
        return std::pair{Board(), Rules().curScore};
    };
    const auto first = playAfresh(7);
    // Compared exactly, down to the last bit of each position. The other seed shows that the
    // boards can differ at all.
    EXPECT_EQ(playAfresh(7), first);
    EXPECT_NE(playAfresh(8), first);
}

TEST_F(PlayThrough, AFrameThatMakesNothingAllocatesNothing) {
    EnterEmptyTable();
    // The most boxes that do not end the game; the 29th would.
    FillTable(28);
    Aim(*this, {0, -1});
    const auto allocationsInARound = [this] {
        const std::int64_t before = AllocationCount();
        for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
            // Knocks the boxes about every 30 frames and moves the aim in each, so the count
            // covers busy frames, not idle ones.
            if (frame % 30 == 0) StirTable(8);
            Move({200 + frame, 50});
        }
        return AllocationCount() - before;
    };
    allocationsInARound();  // Holds the first knocks and the first write of the board.
    EXPECT_EQ(allocationsInARound(), 0);
}

TEST_F(PlayThrough, NoBoxLeavesTheTableUnderEveryItemAtOnce) {
    player.aims = false;
    player.thinkTime = 0.1f;
    player.buttons.insert(player.buttons.end(), {"failedPanel/adBtn", "item2Btn", "item3Btn"});
    Store().SetInt("is_unlock_spacemodel", 1);
    for (const std::string_view scene : {kNormalScene, kSpaceScene}) {
        SCOPED_TRACE(scene);
        EnterScene(*this, scene);
        // 24 rounds of 5 seconds make two minutes in each scene, and rounds 0, 8 and 16 also drop
        // balls from above.
        for (int round = 0; round < 24 && !HasFailure(); ++round) {
            TheLevel().UsePassiveItem(-1);
            if (round % 8 == 0) TheLevel().OpenDropBallFromSky(21);
            // The result is of no use here, as the condition is never met; a box off the table is
            // recorded as a failure and ends the loop.
            Play([] { return false; }, 5);
        }
    }
}

}  // namespace

}  // namespace volleyn
