/*
 * Follows cash from a gift view to the balance, through the card roll and the effects that fly to
 * the counters. The gift table is replaced by one row with a fixed amount, so a gift is worth 2.50
 * in each test. ShowGetCash only shows a gift; the balance changes when the view closes, once, and
 * only while the device is online. The roll runs inside the same view and has no say in the
 * amount.
 */
#include "game/GameTest.h"
#include "screens/economy/DoubleCashGame.h"
#include "screens/economy/GetCashPanel.h"
#include "screens/economy/LocalFortello.h"
#include "screens/economy/MoneyPanel.h"
#include "screens/menu/MainMenu.h"
#include "support/Screenful.h"

namespace volleyn {
namespace {

class CashPanels : public GameTest {
protected:
    // Takes the place of the base class's SetUp and so launches by itself, after the table has
    // been replaced, because the start reads it.
    void SetUp() override {
        Overlay("JsonFile/Tessavo_GetCash.json", R"([{"id": 1, "money": 500, "minValue": 2.5, "maxValue": 2.5}])");
        Launch();
        EnterScene(*this, kNormalScene);
    }

    void OpenGift() {
        MainMenu::sInstance->ShowGetCash();
        RunSeconds(0.4f);
    }

    static float StripX() { return Find("cardRoot").LocalPosition().x; }

    // The pointer stands at x = 0, and a card within two units of it counts as being under it.
    // Null means that the strip rests between two cards.
    static Sprite* CardUnderPointer() {
        for (GameObject* card : Find("rollPart/cardRoot").Children()) {
            if (std::abs(card->Position().x) < 2) return card->Require<Image>().sprite.get();
        }
        return nullptr;
    }

    static std::vector<GameObject*> EffectsLike(const std::string& source) { return ObjectsAt(source + "(Clone)"); }
};

TEST_F(CashPanels, GiftIsCreditedOnceWhenItsViewCloses) {
    LocalFortello::Instance->AddCash(10);
    OpenGift();
    EXPECT_EQ(TextOf("getCashPanel/titleText"), "YOU GOT GIFT");
    EXPECT_EQ(TextOf("descText"), "You need to have $100 to cash out!");
    EXPECT_EQ(TextOf("cashText2"), "$2.50");
    // 10 from before plus the gift of 2.50. The view already shows the sum, while the counter in
    // the bar still shows $10.
    EXPECT_EQ(TextOf("cashText1"), "$12.50");
    EXPECT_EQ(TextOf("cashText"), "$10");
    EXPECT_FALSE(IsShown("rollPart"));

    Click("receiveBtn");
    EXPECT_FALSE(IsShown("getCashPanel"));
    // Closes a second time; a gift that was not cleared by the first close would bring the balance
    // to $15.
    MainMenu::sInstance->getCashPanel->OnClosePanel();
    EXPECT_EQ(TextOf("cashText"), "$12.50");
}

TEST_F(CashPanels, GiftClosedOfflineIsDropped) {
    OpenGift();
    host->device.isOnline = false;
    Click("getCashPanel/closeBtn");
    RunSeconds(0.4f);
    Click("netErrorPopup/closeBtn");

    host->device.isOnline = true;
    // Being online again does not bring the gift back: it was given up at the offline close, so
    // this one credits nothing.
    MainMenu::sInstance->getCashPanel->OnClosePanel();
    EXPECT_EQ(LocalFortello::GetCash(), 0);
}

TEST_F(CashPanels, BalanceCanNeverBeCashedOut) {
    // Well above the $100 that the gift view asks for, so a low balance cannot be the reason for
    // the refusal below.
    LocalFortello::Instance->AddCash(250);
    Click("cashBtn");
    RunSeconds(0.4f);
    EXPECT_EQ(TextOf("getCashPanel/titleText"), "BALANCE");
    EXPECT_EQ(TextOf("cashText2"), "$250");
    EXPECT_FALSE(IsShown("receiveBtn"));
    EXPECT_TRUE(IsShown("getCashPanel/cashOutBtn"));
    EXPECT_ANY_THROW(Click("getCashPanel/cashOutBtn"));

    Click("helpBtn");
    RunSeconds(0.4f);
    Click("rulesPanel/closeBtn");
    Click("getCashPanel/closeBtn");
    EXPECT_EQ(LocalFortello::GetCash(), 250);
}

TEST_F(CashPanels, CardsRollToTheTargetTwiceAndLeaveTheGiftAlone) {
    MainMenu::sInstance->ShowGetCash();
    MainMenu::sInstance->getCashPanel->ShowRoll(true);
    const auto& game = Find("rollPart").Require<DoubleCashGame>();
    // The strip still lies at its start after 0.9 seconds and is moving at 1.9. The thanks button
    // comes later than that, and the card is checked once 5.1 seconds have passed.
    RunSeconds(0.9f);
    EXPECT_EQ(Find("rollPart/cardRoot").ChildCount(), 18);
    EXPECT_EQ(StripX(), 0);
    EXPECT_FALSE(IsShown("receiveBtn"));
    RunSeconds(1);
    EXPECT_LT(StripX(), 0);
    EXPECT_FALSE(IsShown("rollPart/thanksBtn"));
    RunSeconds(3.2f);
    EXPECT_TRUE(IsShown("rollPart/thanksBtn"));
    EXPECT_EQ(CardUnderPointer(), game.cardSprList[game.testResultID].get());

    Click("rollPart/adBtn");
    // Right after the click the strip is back near its start, so the second roll does not go on
    // from where the first one ended.
    EXPECT_GT(StripX(), -10);
    RunSeconds(4.1f);
    EXPECT_FALSE(IsShown("rollPart/thanksBtn"));
    EXPECT_EQ(CardUnderPointer(), game.cardSprList[game.testResultID].get());
    Click("getCashPanel/closeBtn");
    // Two rolls later the close still credits just the gift.
    EXPECT_EQ(LocalFortello::GetCash(), 2.5f);
}

TEST_F(CashPanels, ThanksButtonTakesTheGift) {
    MainMenu::sInstance->ShowGetCash();
    MainMenu::sInstance->getCashPanel->ShowRoll(true);
    // The button is still hidden at 1.9 seconds, as the test above shows, and has to be there at
    // 2.1.
    RunSeconds(2.1f);
    Click("rollPart/thanksBtn");
    EXPECT_EQ(TextOf("cashText"), "$2.50");
}

TEST_F(CashPanels, EffectsFlyToTheirCountersTwentyAtATime) {
    MoneyPanel& bar = *MoneyPanel::s_Instance.Value();
    // The second round has to reuse the objects of the first, which is why the counts after the
    // loop are those of a single round.
    for (int round = 0; round < 2; ++round) {
        TakeSounds();
        bar.FlyEffect(MoneyPanel::kCoinEffect, 0.5f);
        for (int i = 0; i < 25; ++i) bar.FlyEffect(1, 0);
        // The coin takes one of twenty places, so 19 of the 25 notes get one and six are dropped.
        // The coin is delayed by half a second and has not been heard yet.
        EXPECT_THAT(TakeSounds(), testing::SizeIs(19));
        ASSERT_TRUE(RunUntil([] { return MoneyPanel::effectObjCount == 0; }, 4));
        EXPECT_THAT(TakeSounds(), testing::Contains("add").Times(1));
    }
    ASSERT_EQ(EffectsLike("flyCloneEffect").size(), 1u);
    ASSERT_EQ(EffectsLike("flyCloneEffect2").size(), 19u);
    const GameObject& coin = *EffectsLike("flyCloneEffect")[0];
    const GameObject& note = *EffectsLike("flyCloneEffect2")[0];
    EXPECT_LT(glm::distance(coin.Position(), bar.coinBtnPos->Position()), 0.01f);
    EXPECT_LT(glm::distance(note.Position(), bar.cashBtnPos->Position()), 0.01f);
    // Effects that have landed are switched off and kept at their counter, not destroyed.
    EXPECT_FALSE(coin.IsActive() || note.IsActive());
}

}  // namespace
}  // namespace volleyn
