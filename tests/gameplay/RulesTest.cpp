/*
 * Checks the rules without playing: progress and its storage, levels, rewards, the data tables and
 * the random draws. Each test begins with freshly loaded rules and mostly sets a counter or the
 * game level directly before it asks for the result. Random results are drawn many times and
 * compared as a set. Tables are replaced by overlays, which take effect when the rules load them
 * again.
 */
#include <climits>
#include <numeric>
#include <set>

#include "gameplay/rules/DataMgr.h"
#include "gameplay/rules/GameServices.h"
#include "gameplay/rules/LogicCtrl.h"
#include "gameplay/rules/ToolUnit.h"
#include "sdk/remoteconfig/GameFirebaseRemoteConfig.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using namespace testing;

class RulesTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Loads the tables and the stored progress. A test that restarts the app has to call it
        // again before it uses the rules.
        LogicCtrl::Init();
    }

    static void SetCash(float dollars) {
        // Stands in for the game's services and reports a fixed amount of cash. Install takes
        // ownership of it, and a later call puts another in its place.
        struct Wallet : GameServices {
            float GetCash() const override { return cash; }
            float cash = 0;
        };
        auto wallet = std::make_unique<Wallet>();
        wallet->cash = dollars;
        GameServices::Install(std::move(wallet));
    }

    template <class Draw>
    static std::set<int> Outcomes(Draw draw) {
        std::set<int> seen;
        // With 500 draws, missing one of a few fairly likely results is practically impossible,
        // and a forbidden result shows up as an extra element. The set also sorts them, so the
        // expected values are listed in rising order.
        for (int i = 0; i < 500; ++i) seen.insert(draw());
        return seen;
    }
};

TEST_F(RulesTest, ProgressStartsAtItsDefaultsAndOutlivesARestart) {
    const auto progress = [] {
        const LogicCtrl& rules = Rules();
        return std::vector{
            rules.gameLevel,      rules.curExp,        rules.curStepCount,          rules.curScore,
            rules.GetBestScore(), rules.GetGameGold(), rules.GetFreeAdStepAmount(), rules.GetItemUseAmount(2)};
    };
    EXPECT_THAT(progress(), ElementsAre(1, 0, 100, 0, 0, 0, 50, 3));

    Rules().NextLevel();
    Rules().AddExp();
    Rules().UseStepCount();
    Rules().AddCurScore(70);
    // Sets the current score to 20 but leaves the best score at the 70 reached before, so both
    // appear in the list after the restart.
    Rules().SaveCurScore(20);
    Rules().AddGameGold(9);
    Rules().UseFreeAdStepAmount();
    Rules().UseItemUseAmount(2);
    // Nothing is saved explicitly before this, so each of the calls above has to have stored its
    // own change.
    Restart();
    LogicCtrl::Init();
    EXPECT_THAT(progress(), ElementsAre(2, 1, 99, 20, 70, 9, 49, 2));
    EXPECT_EQ(Store().GetInt("item_can_use_amount_2"), 2);
}

TEST_F(RulesTest, CountersStopAtTheirEnds) {
    // Uses up the initial 100 steps, so the next use starts from 0 and must not go below it.
    Rules().AddStepCount(-100);
    Rules().UseStepCount();
    Rules().UseGameGold(5);
    Rules().SaveCurScore(INT_MAX - 1);
    // The sum would pass INT_MAX, so the score has to stop there and not wrap round to a negative
    // number.
    Rules().AddCurScore(5);
    EXPECT_EQ(Rules().curStepCount, 0);
    EXPECT_EQ(Rules().GetGameGold(), 0);
    EXPECT_EQ(Rules().GetBestScore(), INT_MAX);

    // The ids run in a circle from 1 to 3, and 7, which lies outside it, leads back to 1.
    for (const auto& [id, next] : {std::pair{1, 2}, {3, 1}, {7, 1}}) {
        Store().SetInt("passive_item_id", id);
        Rules().UpdatePassiveItemID();
        EXPECT_EQ(Rules().GetPassiveItemID(), next);
    }
}

TEST_F(RulesTest, DealtLevelsAndSizesFollowTheGameLevel) {
    // Four neighbouring levels are dealt. The lowest is the game level minus 4 but at least 1, so
    // it starts to rise at game level 6.
    for (const auto& [gameLevel, lowest] : {std::pair{1, 1}, {4, 1}, {5, 1}, {6, 2}, {10, 6}}) {
        Rules().gameLevel = gameLevel;
        EXPECT_THAT(Outcomes([] { return Rules().CreateNewBoxLevel(); }),
                    ElementsAre(lowest, lowest + 1, lowest + 2, lowest + 3));
    }
    // The size is the level minus 5, kept between 1 and 10: 7 gives 2, and 20 still gives 10.
    for (const auto& [level, size] : {std::pair{1, 1}, {6, 1}, {7, 2}, {15, 10}, {20, 10}}) {
        EXPECT_EQ(Rules().GetSizeLevel(level), size);
    }
}

TEST_F(RulesTest, ALevelUpTakesAllExperienceAndRaisesOneLevel) {
    Rules().curExp = Rules().GetNeedExp() - 1;
    EXPECT_FALSE(Rules().TryUpdateUser());
    // Enough for many levels, yet a single one is gained and the rest is lost, so the next call
    // finds too little.
    Rules().curExp = 100'000;
    EXPECT_TRUE(Rules().TryUpdateUser());
    EXPECT_FALSE(Rules().TryUpdateUser());
    EXPECT_EQ(Store().GetInt("user_level"), 2);

    Rules().userLevel = 361;
    // A user level this high uses the last row of the table instead of reading past its end.
    EXPECT_EQ(Rules().GetNeedExp(), Rules().levelDataList.back().exp);
    EXPECT_EQ(Rules().GetLevelIconIndex(), 0);
}

TEST_F(RulesTest, DailyRewardsRiseAndANewDayResetsThem) {
    // 60 rounds go beyond the 50 free steps of a day and the end of the reward list, so both
    // limits are reached.
    for (int i = 0; i < 60; ++i) {
        Rules().AddUpgradeGameGoldCount();
        Rules().AddWatchAdRewardGoldCount();
        Rules().UseFreeAdStepAmount();
    }
    EXPECT_EQ(Rules().GetUpgradeGameGold(), Rules().upgradeGoldRewardList.back());
    EXPECT_EQ(Rules().GetFreeAdStepAmount(), 0);
    Rules().RefreshDay();
    EXPECT_EQ(Rules().GetUpgradeGameGold(), Rules().upgradeGoldRewardList.front());
    EXPECT_EQ(Rules().GetWatchAdRewardGoldCount(), 0);
    EXPECT_EQ(Rules().GetFreeAdStepAmount(), 50);
}

TEST_F(RulesTest, CashGiftsDryUpNearTheLimit) {
    // Half a dollar below 100 a plain reward is still given, but a cash box has to be earned with
    // enough cash steps first. At 99.75 the reward stops too.
    SetCash(99.5f);
    EXPECT_TRUE(Rules().IsHasCashReward(10));
    EXPECT_FALSE(Rules().IsHasCashBox(10));
    for (int i = 0; i < Rules().GetNeedCashStep(); ++i) Rules().AddCashStep();
    EXPECT_TRUE(Rules().IsHasCashBox(10));
    SetCash(99.75f);
    EXPECT_FALSE(Rules().IsHasCashReward(10));

    const CCashHelp row = Rules().cashHelpList.at(1);
    // Holding exactly the row's curCash selects that row, so the gift has to lie within its range;
    // at 100 there is no gift left.
    SetCash(row.curCash);
    EXPECT_THAT(Rules().GetRewardCash(), AllOf(Ge(row.minValue), Le(row.maxValue)));
    SetCash(100);
    EXPECT_EQ(Rules().GetRewardCash(), 0);
}

TEST_F(RulesTest, TheRemoteSwitchChoosesTheWheelsTable) {
    // Numbers are written with and without quotes on purpose, as the reader has to accept both.
    Overlay("JsonFile/Tessavo_FreeStep_B.json",
            R"([{"id": 7, "value": "0", "stepAmount": 5}, {"id": "8", "value": 3, "stepAmount": "6"}])");
    EXPECT_THAT(Outcomes([] { return Rules().GetStepRewardID(); }), ElementsAre(1, 2, 3, 4, 5, 6));
    GameFirebaseRemoteConfig::insertAdOpen = true;
    // The switch by itself changes nothing until the weights are loaded again.
    Rules().InitFreeWeight();
    // Row 1 has the weight 0 and is never drawn. The result is the row's position counted from 1,
    // so the second row gives 2 although its id is 8.
    EXPECT_THAT(Outcomes([] { return Rules().GetStepRewardID(); }), ElementsAre(2));
    EXPECT_EQ(Rules().freeWeightList.at(1).stepAmount, 6);
}

TEST_F(RulesTest, ABrokenTableStopsTheStartAndSaysWhere) {
    // Rows count from 1 in the messages. Keys are case-sensitive, so "Exp" leaves "exp" missing,
    // and 3000000000 is rejected because it does not fit into an int.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"id": 1, "exp": 5, "cashStep": 1}, {"id": 2, "Exp": 5, "cashStep": 1}])", R"(row 2, key "exp": missing)"},
        {R"([{"id": 1, "exp": 1.5, "cashStep": 1}])", R"(row 1, key "exp": "1.5" is not)"},
        {R"([{"id": 1, "exp": 5, "cashStep": 3000000000}])", R"(row 1, key "cashStep")"},
        {"[7]", "row 1: not a JSON object"},
        {"[]", "row 1 is missing"},
        {"[{", "not a JSON array"},
    };
    for (const auto& [table, message] : cases) {
        Overlay("JsonFile/Tessavo_level.json", table);
        // Drops the rules loaded before, so that Init reads the new table.
        Restart();
        EXPECT_THAT(LogicCtrl::Init, ThrowsMessage<FatalError>(AllOf(HasSubstr("Tessavo_level"), HasSubstr(message))));
    }
    EXPECT_THAT([] { DataMgr::LoadTableJsonData("Absent"); },
                ThrowsMessage<FatalError>(HasSubstr("\"Absent\": missing")));
}

TEST_F(RulesTest, DrawsKeepToTheirWeightsAndRanges) {
    // An index with weight 0 is never drawn, unless all weights are 0, which gives index 0.
    EXPECT_THAT(Outcomes([] { return ToolUnit::GetRandomIndex(std::array{0, 2, 0, 5}); }), ElementsAre(1, 3));
    EXPECT_THAT(Outcomes([] { return ToolUnit::GetRandomIndex(std::array{0, 0}); }), ElementsAre(0));
    // The second argument limits the draw to the first two entries, so the heavy third one never
    // comes up.
    EXPECT_THAT(Outcomes([] { return ToolUnit::RandomIndex(std::array{1, 1, 9}, 2); }), ElementsAre(0, 1));

    const auto shuffled = [] {
        std::array digits{1, 2, 3, 4, 5};
        // Shuffles the positions 1 to 3, both included, so the digits 1 and 5 stay in place. The
        // sum turns the order into a number, 1 3 2 4 5 into 13245, and all six orders have to
        // occur.
        ToolUnit::RandomShuffle(digits, 1, 3);
        return std::accumulate(digits.begin(), digits.end(), 0, [](int sum, int digit) { return sum * 10 + digit; });
    };
    EXPECT_THAT(Outcomes(shuffled), ElementsAre(12345, 12435, 13245, 13425, 14235, 14325));
}

TEST(ToolUnit, TimeLeftShowsHoursOnlyWhenThereAreAny) {
    // The hours appear from 3600 seconds on; one second less still shows as 59:59.
    EXPECT_EQ(ToolUnit::GetLeftTimeStr(59), "00:59");
    EXPECT_EQ(ToolUnit::GetLeftTimeStr(3599), "59:59");
    EXPECT_EQ(ToolUnit::GetLeftTimeStr(3600), "01:00:00");
}

}  // namespace

}  // namespace volleyn
