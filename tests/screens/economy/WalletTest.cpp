/*
 * Covers the player's cash and coins, from how they are stored and shown to how rewards are asked
 * for. Balances change through one shared purse, and the store and the shown texts are read back
 * to judge it. Asking for a reward leaves a row's name in a shared variable, which a test takes
 * and then answers itself. Rows run out and asks are spaced by the clock, so tests use up rows or
 * shift time first.
 */
#include <locale>

#include "game/GameTest.h"
#include "screens/economy/CRewardPool.h"
#include "screens/economy/LocalFortello.h"
#include "screens/economy/MessageBox.h"
#include "screens/economy/MoneyPanel.h"
#include "screens/economy/PropCtrl.h"

namespace volleyn {
namespace {

using namespace std::chrono_literals;
using FortelloHelper::FortelloGetResult;
using testing::ElementsAre;

class Wallet : public GameTest {
protected:
    static LocalFortello& Purse() { return *LocalFortello::Instance.Value(); }
    static std::string StoredCash() { return Store().GetString("LocalFortello_LocalCash"); }
    // Reading also empties the name, so an empty result later means that no new ask went out.
    static std::string TakeAsk() { return std::exchange(FortelloHelper::activityName.Value(), {}); }
    static void Answer(FortelloGetResult result) { FortelloHelper::GetMoneyReward(result, 1, 5, 5); }

    static void UseUp(int firstID, int lastID) {
        for (int id = firstID; id <= lastID; ++id) {
            while (DataMgr::RewardPool(id).GetTodayUseAmount() > 0) PropCtrl::GetRewardID(id);
        }
    }
};

TEST(MoneyText, ShowsWholeSumsBareAndLargeOnesInThousands) {
    // Sums above 10000 go into thousands even when whole: 25500 gives $25.50k, while 10000 stays
    // bare. The float 1.005 lies just below its decimal value and still rounds up to $1.01.
    const std::pair<float, const char*> cases[] = {
        {0, "$0"},         {25, "$25"},           {2.5f, "$2.50"},    {0.125f, "$0.13"},      {1.005f, "$1.01"},
        {10000, "$10000"}, {10000.5f, "$10.00k"}, {25500, "$25.50k"}, {1234567, "$1234.57k"},
    };
    for (const auto& [dollars, text] : cases) EXPECT_EQ(MoneyPanel::GetCashStr(dollars), text);
}

TEST_F(Wallet, BalancesAreStoredShownAndNeverNegative) {
    EnterScene(*this, kNormalScene);
    Purse().AddCash(1.1f);
    Purse().AddCash(0.1f);
    Purse().AddCoin(1234);
    // Neither 1.1 nor 0.1 is exact in binary, yet the stored sum must carry no tail of digits.
    EXPECT_EQ(StoredCash(), "1.2");
    EXPECT_EQ(TextOf("cashText"), "$1.20");
    EXPECT_EQ(TextOf("coinText"), "1,234");

    Open("LoginScene");
    Purse().AddCoin(1);
    Restart();
    EnterScene(*this, kSpaceScene);
    EXPECT_EQ(TextOf("cashText"), "$1.20");
    EXPECT_EQ(TextOf("coinText"), "1,235");

    Purse().AddCash(-3);
    Purse().AddCoin(-2000);
    EXPECT_EQ(StoredCash(), "0");
    EXPECT_EQ(TextOf("coinText"), "0");
}

/// The wallet in a process whose locale writes 1.234,5.
class WalletAbroad : public Wallet {
    struct Commas : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    // Setting the global locale returns the one before, which is kept for the destructor to put
    // back. The new locale owns the facet and deletes it.
    const std::locale home = std::locale::global(std::locale(std::locale::classic(), new Commas));

public:
    ~WalletAbroad() override { std::locale::global(home); }
};

TEST_F(WalletAbroad, NumbersAreStoredAndShownAsEverywhere) {
    Purse().AddCash(1234.5f);
    Purse().AddCoin(1234);
    Rules().AddGameGold(1234);
    Restart();
    EnterScene(*this, kNormalScene);
    EXPECT_EQ(StoredCash(), "1234.5");
    EXPECT_EQ(TextOf("cashText"), "$1234.50");
    EXPECT_EQ(TextOf("coinText"), "1,234");
    EXPECT_EQ(TextOf("gameGoldText"), "1234");
}

TEST_F(Wallet, DamagedCashReadsAsNone) {
    for (const char* damaged : {"", "lots", "1,5", "nan", "inf", "1e99"}) {
        Store().SetString("LocalFortello_LocalCash", damaged);
        Purse().AddCash(2);
        // A damaged balance counts as 0, so each pass ends at 2. A sum remembered from the pass
        // before would give 4.
        EXPECT_EQ(StoredCash(), "2") << damaged;
    }
}

TEST_F(Wallet, OfflineNothingIsAddedAndThePlayerIsTold) {
    host->device.isOnline = false;
    Purse().AddCoin(5);
    EnterScene(*this, kNormalScene);
    Purse().AddCash(5);
    RunSeconds(0.4f);
    EXPECT_EQ(Purse().GetCash(), 0);
    EXPECT_EQ(Purse().GetCoin(), 0);

    TakeSounds();
    Click("netErrorPopup/closeBtn");
    EXPECT_FALSE(IsShown("netErrorPopup"));
    EXPECT_THAT(TakeSounds(), testing::Contains("shutdown"));
}

TEST_F(Wallet, MessageBoxShowsItsTextUntilClosed) {
    EnterScene(*this, kNormalScene);
    MessageBox::ShowMessage("Hello");
    RunSeconds(0.4f);
    EXPECT_EQ(TextOf("messagePopup/contentText"), "Hello");
    Click("messagePopup/closeBtn");
    EXPECT_FALSE(IsShown("messagePopup"));
}

TEST_F(Wallet, EventGrantsARowOfTheTable) {
    std::vector<bool> outcomes;
    const auto record = [&](bool success, const auto*) { outcomes.push_back(success); };
    Purse().LaunchEvent(4, record, 1);
    Purse().LaunchEvent(11, record, 1);
    // This event succeeds but adds to neither balance, as the exact sums below show.
    Purse().LaunchEvent(1, record, 2);
    host->device.isOnline = false;
    Purse().LaunchEvent(1, record, 1);

    EXPECT_THAT(outcomes, ElementsAre(true, true, true, false));
    EXPECT_EQ(Purse().GetCash(), DataMgr::RewardPool(4).m_Value);
    EXPECT_EQ(Purse().GetCoin(), DataMgr::RewardPool(11).m_Value);
}

TEST_F(Wallet, AskTakesTheFirstUsableRewardAndCountsOneAnswer) {
    UseUp(1, 1);
    // With row 1 used up and row 2 at five errors, row 3 is the first that can still be asked for.
    for (int error = 0; error < 5; ++error) PropCtrl::AddErrorRewardID(2);
    Purse().AskForCash();
    EXPECT_EQ(TakeAsk(), "ID_3");
    Answer(FortelloGetResult::Success);
    Answer(FortelloGetResult::Success);
    EXPECT_EQ(Store().GetInt("today_reward_pool_count_3"), 1);

    Time().Shift(19s);
    // The wait between asks is 20 s: 19 s is refused and one more second lets it through.
    Purse().AskForCash();
    EXPECT_EQ(TakeAsk(), "");
    Time().Shift(1s);
    Purse().AskForCash();
    Answer(FortelloGetResult::Retry);
    EXPECT_EQ(Store().GetInt("error_reward_pool_count_3"), 1);
    EXPECT_EQ(Purse().GetCash(), 0);
}

TEST_F(Wallet, LastCoinRewardIsRowSixty) {
    // Coin rows 10 to 18 come first, so row 60 turns up once they are empty.
    UseUp(10, 18);
    Purse().AskForCoin();
    EXPECT_EQ(TakeAsk(), "ID_60");
    Answer(FortelloGetResult::Success);
    EXPECT_EQ(Store().GetInt("life_reward_pool_count_60"), 1);
}

TEST_F(Wallet, FruitlessAskDelaysTheNextForCoinsButNotForCash) {
    EXPECT_FALSE(FortelloHelper::IsShowWarning());
    UseUp(1, 60);
    EXPECT_TRUE(FortelloHelper::IsShowWarning());
    Purse().AskForCash();
    Purse().AskForCoin();
    // Both asks found nothing. Refilling the pool shows the difference: coins must still wait,
    // while cash asks again at once.
    PropCtrl::ClearTodayRewardPool();

    Purse().AskForCoin();
    EXPECT_EQ(TakeAsk(), "");
    Purse().AskForCash();
    EXPECT_EQ(TakeAsk(), "ID_2");
}

}  // namespace
}  // namespace volleyn
