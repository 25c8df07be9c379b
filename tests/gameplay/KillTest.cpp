#include <cstdlib>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/util/StringUtils.h"
#include "game/GameTest.h"
#include "support/ChildProcess.h"
#include "support/Fixtures.h"

namespace volleyn {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// For each mode, unless the environment's VOLLEYN_KILLS asks for another number.
constexpr int kUsualKills = 12;
/// After these a new player takes over, so that no count of kills reaches the end of the game.
constexpr int kKillsPerPlayer = 25;
constexpr float kOldestBoard = 5;
constexpr float kWinLength = 7;
constexpr float kHighestRestore = 3;

int KillCount() {
    const char* setting = std::getenv("VOLLEYN_KILLS");
    return setting ? StringUtils::Parse<int>(setting).value() : kUsualKills;
}

json ProgressOf(const json& state) {
    return {state["gameLevel"], state["userLevel"], state["exp"], state["score"], state["gold"]};
}

json Progress() {
    return {Rules().gameLevel, Rules().userLevel, Rules().curExp, Rules().curScore, Rules().GetGameGold()};
}

bool Holds(const json& state, const BoxObj& restored) {
    return std::ranges::any_of(state["boxes"], [&](const json& box) {
        const auto [x, y, z] = box["pos"].get<std::array<float, 3>>();
        const Vec3 place{x, std::min(y, kHighestRestore), z};
        return box["level"] == restored.GetCurLevel() && distance(place, restored.Object().Position()) < 0.01f;
    });
}

/// Whether the table is as it was at some point between two frames. A box that has just been launched is not saved.
bool IsTableOf(const json& before, const json& after) {
    const std::vector<BoxObj*> boxes = Boxes();
    const std::size_t inFlight = before["waiting"].is_null() || after["waiting"].is_null();
    return boxes.size() + inFlight >= std::min(before["boxes"].size(), after["boxes"].size()) &&
           std::ranges::all_of(boxes, [&](const BoxObj* box) { return Holds(before, *box) || Holds(after, *box); });
}

/// Plays in processes of its own and kills them. Where a kill lands is a matter of timing; what must come back is read
/// from the victim's journal, and so is not.
class Kills : public GameTest, public testing::WithParamInterface<std::string_view> {
protected:
    enum class Moment { InPlay, InAWin, AsAWinBegins, AtTheStart, Count };

    void SetUp() override {}

    /// Leaves the folder of a player who has had a first look at the table.
    void MakePlayer() {
        fs::remove_all(options.dataFolder);
        Launch();
        LogicCtrl::UnlockSpaceModel();
        EnterScene(*this, GetParam());
        RunSeconds(2);
        target = Rules().GetTargetLevel();
        ShutDown();
        CopyFolder(options.dataFolder, victimsFolder);
    }

    void PlayAndKill(Moment moment) {
        fs::remove(journalFile);
        ChildProcess game(CommandFor("volleyn-drive", {"--data-dir", victimsFolder, "--scene", std::string(GetParam()),
                                                       "--seed", std::to_string(dice.Next())}));
        game.WriteLine("journal " + journalFile.string());
        if (moment != Moment::AtTheStart) LeadUpTo(moment, game);
        game.WriteLine("play 30");
        const float latest = moment == Moment::AtTheStart ? 0.08f : 0.002f;
        std::this_thread::sleep_for(std::chrono::duration<float>(dice.Float(0, latest)));
        ASSERT_TRUE(game.IsRunning());
        game.Kill();
        ReadJournal();
    }

    /// Works on a copy, so that the next victim also starts from what the kill has left.
    void ExpectTheGameBack() {
        CopyFolder(victimsFolder, options.dataFolder);
        Launch();
        Open(GetParam());
        RunFrames();
        target = Rules().GetTargetLevel();

        // The last frame in the journal may not have been committed.
        EXPECT_THAT(Progress(), testing::AnyOf(ProgressOf(lastFrames.back()), ProgressOf(lastFrames.end()[-2])));
        EXPECT_TRUE(std::ranges::adjacent_find(lastFrames, IsTableOf) != lastFrames.end())
            << "the table is none of the last frames', the very last being " << lastFrames.back();

        RunSeconds(2);
        EXPECT_TRUE(RunUntilBoxWaits() || TheLevel().GetLevelState() == LevelState::GameOver);
        for (const BoxObj* box : Boxes()) EXPECT_TRUE(IsOnTable(*box));
        ShutDown();
    }

    const int seed = GTEST_FLAG_GET(random_seed);
    /// The journal's end, as far back as a stored board may date. A run that has written none leaves it as it is.
    std::vector<json> lastFrames;

private:
    static void CopyFolder(const fs::path& from, const fs::path& to) {
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive);
    }

    void LeadUpTo(Moment moment, ChildProcess& game) {
        std::vector<std::string> commands{fmt::format("play {}", dice.Float(0.1f, moment == Moment::InPlay ? 15 : 6))};
        if (moment != Moment::InPlay) {
            commands.insert(commands.end(), 2, fmt::format("place {} 0 1 0", target - 1));
            commands.push_back(fmt::format("play {}", dice.Float(0, moment == Moment::InAWin ? kWinLength : 1)));
        }
        commands.emplace_back("events");
        for (const std::string& command : commands) game.WriteLine(command);

        json answer;
        for (std::size_t count = 0; count <= commands.size(); ++count) {  // The first is the journal's.
            answer = json::parse(game.ReadLine().value());
            ASSERT_EQ(answer["ok"], true) << answer;
        }
        EXPECT_EQ(answer["errors"], json::array());
    }

    void ReadJournal() {
        const std::string text = ReadFile(journalFile).value_or("");
        std::vector<std::string_view> lines = StringUtils::Split(text, "\n");
        lines.pop_back();  // Empty or torn.
        if (lines.size() < 2) return;
        // Beyond the period itself: the frame before the write, and the one that was not committed.
        const auto count = std::min<std::size_t>(lines.size(), FramesIn(kOldestBoard) + 2);
        lastFrames.clear();
        for (const std::string_view line : std::span(lines).last(count)) lastFrames.push_back(json::parse(line));
    }

    const TempFolder scratch;
    const fs::path victimsFolder = scratch.Path() / "data";
    const fs::path journalFile = scratch.Path() / "journal";
    Random dice{static_cast<std::uint64_t>(seed)};
    int target = 0;
};

TEST_P(Kills, TheGameComesBackWithItsProgressAndARecentBoard) {
    for (int kill = 0; kill < KillCount() && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {} with --gtest_random_seed={}", kill, seed));
        const int turn = kill % kKillsPerPlayer;
        if (turn == 0) MakePlayer();
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(Moment{turn % static_cast<int>(Moment::Count)}));
        ExpectTheGameBack();
    }
}

INSTANTIATE_TEST_SUITE_P(InBothModes, Kills, testing::Values(kNormalScene, kSpaceScene));

}  // namespace
}  // namespace volleyn
