// The suite plays for minutes. For hours, with other seeds:
//   VOLLEYN_PLAY_MINUTES=120 VOLLEYN_PLAY_SEED=5 gameplay-tests --gtest_filter='LongPlay.Nothing*'

#include <algorithm>
#include <cstdlib>

#include <malloc.h>

#include "game/GameTest.h"
#include "game/Referee.h"
#include "game/RestlessPlayer.h"

namespace volleyn {
namespace {

using namespace testing;

constexpr float kHour = 60 * kMinute;
constexpr double kMegabyte = 1 << 20;

// An unset variable gives the fallback. Text that does not start with a number makes std::stoi
// throw, which fails the test instead of quietly playing the default.
int Setting(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : otherwise;
}

double MegabytesInUse() {
    // uordblks counts the bytes in use in the arenas and hblkhd those in separately mapped blocks,
    // so large allocations are counted too.
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

// The parameter is a scene and a number added to the base seed, so the same scene can be played
// with several seeds.
class LongPlay : public GameTest, public WithParamInterface<std::tuple<std::string_view, int>> {
protected:
    // Members are initialised before this body runs, so seed is ready, and the options hold it
    // before SetUp is called.
    LongPlay() { options.seed = seed; }

    void SetUp() override {
        GameTest::SetUp();
        if (scene == kSpaceScene) LogicCtrl::UnlockSpaceModel();
    }

    /// Fails at the referee's first complaint.
    void PlayUntil(RestlessPlayer& player, const std::function<bool()>& condition) {
        while (!condition()) {
            const double before = referee.watched;
            player.Act();
            // The assertion leaves PlayUntil alone, so a caller that loops has to check HasFailure
            // itself.
            ASSERT_EQ(referee.Look(), "") << "seed " << seed << ", second " << referee.watched;
            // Time counts for the scene under test only if the player is there after the act;
            // trips to other scenes add to referee.watched alone.
            if (player.IsAtHome()) secondsAtHome += referee.watched - before;
        }
    }

    void Report(const RestlessPlayer& player) const {
        fmt::print("{} seed {}: {:.0f} s there, {:.0f} s in all, longest wait {:.1f} s, user level {}\n", scene, seed,
                   secondsAtHome, referee.watched, referee.longestWait, Rules().userLevel);
        for (const auto& [deed, count] : player.tally) fmt::print("{:8} {}\n", count, deed);
    }

    const std::string_view scene = std::get<0>(GetParam());
    // With VOLLEYN_PLAY_SEED=5 the offsets 0 and 1 play seeds 5 and 6.
    const int seed = Setting("VOLLEYN_PLAY_SEED", 1) + std::get<1>(GetParam());
    Referee referee{*this};
    double secondsAtHome = 0;
};

std::string NameOf(const TestParamInfo<LongPlay::ParamType>& info) {
    return fmt::format("{}{}", std::get<0>(info.param), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, LongPlay, Combine(Values(kNormalScene, kSpaceScene), Values(0, 1)), NameOf);

TEST_P(LongPlay, NothingGoesWrongWhateverThePlayerDoes) {
    const int minutes = Setting("VOLLEYN_PLAY_MINUTES", 3);
    RestlessPlayer player(*this, scene, static_cast<float>(minutes) * kMinute / 2, seed);
    double firstHoursPeak = 0, laterPeak = 0;
    for (int minute = 1; minute <= minutes && !HasFailure(); ++minute) {
        // The goal is a running total: minute 2 ends once 120 seconds at home have been played,
        // however long the player was elsewhere.
        PlayUntil(player, [&] { return secondsAtHome >= minute * kMinute; });
        double& peak = referee.watched <= kHour ? firstHoursPeak : laterPeak;
        peak = std::max(peak, MegabytesInUse());
    }
    Report(player);
    fmt::print("heap: {:.1f} MB in the first hour, {:.1f} MB later\n", firstHoursPeak, laterPeak);
    // A game that leaks keeps growing after its first hour, and a tenth is allowed for noise. In a
    // run of an hour or less laterPeak stays 0, so the check has an effect only in longer ones.
    EXPECT_LE(laterPeak, 1.1 * firstHoursPeak);
    // Guards against a player that is stuck in menus: three minutes need more than 15 launches.
    EXPECT_GT(player.tally["launch"], 5 * minutes);

    // The game's own flow leaves the publishing SDK idle: playing sends nothing anywhere.
    EXPECT_FALSE(GameObject::Find("GameSdkManager"));
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "post_datas.txt"));
    EXPECT_THAT(host->attribution.TakeCalls(), IsEmpty());
    EXPECT_THAT(host->mediation.TakeCalls(), IsEmpty());
}

class TheReferee : public TableTest {};

TEST_F(TheReferee, SeesABoxOffTheTableAndAGameThatIsStuck) {
    Referee referee(*this);
    BoxObj& box = PlaceBox(1, {5, 0.5f, 3});
    EXPECT_THAT(referee.Look(), HasSubstr("off the table"));

    box.Object().SetPosition({2.5f, 0.5f, 3});
    // Back on the table but left in the move state, the box keeps the next one from being dealt.
    box.SetState(BoxState::move);
    Shoot(*this);
    // The referee has to stay patient for 19 seconds and complain by the 21st, so slow but healthy
    // play passes.
    EXPECT_FALSE(RunUntil([&] { return !referee.Look().empty(); }, 19));
    RunSeconds(2);
    EXPECT_EQ(referee.Look(), "no box comes");
}

class LastLevels : public LongPlay {
protected:
    static bool IsWon() { return std::ranges::count(OpenPanels(), "gameWinPanel") > 0; }
};

INSTANTIATE_TEST_SUITE_P(, LastLevels, Combine(Values(kNormalScene, kSpaceScene), Values(0)), NameOf);

TEST_P(LastLevels, LeadToTheWinPanelAndANewGame) {
    const char* levelKey = scene == kSpaceScene ? "game_space_level" : "game_level";
    // Starts close to the last level, because playing there from level 1 would take far too long.
    // The restart makes the game read the stored level.
    Store().SetInt(levelKey, 102);
    Restart();
    RestlessPlayer player(*this, scene, kHour, seed);
    player.shunned.emplace_back("failedPanel/thanksBtn");
    // The three hours are a way out for a player who never wins; the assertion on IsWon below then
    // fails the test.
    PlayUntil(player, [&] { return (IsWon() && player.IsAtHome()) || referee.watched > 3 * kHour; });
    Report(player);

    // The level-up panel may lie over it.
    Player finisher(*this);
    finisher.buttons.emplace_back("gameWinPanel/restartBtn");
    // Plays until the win panel has closed, for ten seconds at most.
    ASSERT_TRUE(IsWon() && finisher.PlayUntil(std::not_fn(IsWon), 10));
    RunSeconds(0.2f);
    EXPECT_EQ(Store().GetInt(levelKey), 1);
    EXPECT_EQ(Rules().curScore, 0);
    // The new game has to start with boxes on the table, all of them below its target level.
    EXPECT_THAT(Levels(), AllOf(Not(IsEmpty()), Each(Lt(Rules().GetTargetLevel()))));
    EXPECT_TRUE(RunUntilBoxWaits(1));
}

}  // namespace

}  // namespace volleyn
