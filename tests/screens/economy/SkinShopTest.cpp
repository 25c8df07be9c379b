/*
 * Plays the skin shop through its buttons: adverts earn gold, gold buys a locked skin picked by a
 * roulette, and the chosen skin shows on the boxes in play. The fixture enters a game scene, and
 * its helpers are steps to be run in order: open the shop, earn, then buy. A restart tells what
 * was stored from what lived only in memory.
 */
#include <set>

#include "game/GameTest.h"
#include "gameplay/box/BoxObj.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "screens/localisation/LanguageCtrl.h"
#include "screens/skins/SkinPanel.h"
#include "support/Screenful.h"

namespace volleyn {
namespace {

using testing::ElementsAre;

class SkinShop : public GameTest {
protected:
    void SetUp() override {
        Launch();
        EnterScene(*this, kNormalScene);
    }

    void OpenShop(int gold = 0) {
        Rules().AddGameGold(gold);
        Click("skinBtn");
        RunSeconds(0.4f);
    }

    void EarnGold() {
        // The limit of 61 outlasts the one-minute countdown left by an earlier advert. A failed
        // ASSERT leaves only this helper, so a caller that must stop as well wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(RunUntil([] { return IsShown("skinPanel/adBtn"); }, 61));
        Click("skinPanel/adBtn");
        RunSeconds(1);
    }

    void Buy() {
        Click("buyBtn");
        ASSERT_TRUE(RunUntil([] { return IsShown("unlockPage"); }, 5));
        RunSeconds(0.4f);
        Click("getButton");
    }

    static SkinPanel& Shop() { return Find("skinPanel").Require<SkinPanel>(); }
    static std::string Item(int skinID) { return fmt::format("itemRoot/skin{}", skinID); }

    /// The skins whose items show this part.
    static std::vector<int> Showing(const std::string& part) {
        std::vector<int> skins;
        for (int id = 0; id < SkinPanel::kSkinCount; ++id) {
            if (Find(Item(id)).FindChild(part)->IsActive()) skins.push_back(id);
        }
        return skins;
    }

    static void ExpectWorn(int skinID) {
        EXPECT_EQ(TheLevel().GetThrowObj()->skinObj->IsActiveSelf(), skinID > 0);
        TheLevel().ForEachBox([=](BoxObj& box) { EXPECT_EQ(box.skinObj->IsActiveSelf(), skinID > 0); });
        // Skin 0 is the plain box and has no texture, so the list starts with skin 1: skin 3 wears
        // entry 2.
        if (skinID == 0) return;
        EXPECT_EQ(Looks().skinMat->MainTexture(), Looks().skinTextureList[skinID - 1]);
    }
};

TEST_F(SkinShop, ClicksAloneEarnEverySkinAndTheChosenOneOutlastsARestart) {
    OpenShop();
    EXPECT_THAT(Showing("lock"), ElementsAre(1, 2, 3, 4, 5));
    for (int owned = 2; owned <= SkinPanel::kSkinCount; ++owned) {
        while (IsShown("greyBuyBtn")) ASSERT_NO_FATAL_FAILURE(EarnGold());
        ASSERT_NO_FATAL_FAILURE(Buy());
        EXPECT_EQ(std::ssize(Showing("icon")), owned);
    }
    EXPECT_TRUE(IsShown("finishBtn"));
    Click(Item(3));
    EXPECT_EQ(Shop().skinMat->MainTexture(), Looks().skinTextureList[2]);
    Click("skinPanel/closeBtn");
    ExpectWorn(3);

    Restart();
    Click("startBtn");
    RunSeconds(2);
    ExpectWorn(3);
    OpenShop();
    EXPECT_THAT(Showing("inUse"), ElementsAre(3));
    Click(Item(0));
    Click("skinPanel/closeBtn");
    ExpectWorn(0);
}

TEST_F(SkinShop, PurchaseIsSettledAtOnceAndRevealedByTheRoulette) {
    OpenShop(Rules().skinPriceList[0]);
    // Skin 2 is still locked, so the click must not put it on.
    Click(Item(2));
    EXPECT_THAT(Showing("inUse"), ElementsAre(0));
    Click("buyBtn");
    EXPECT_EQ(Rules().GetGameGold(), 0);
    EXPECT_EQ(SkinPanel::GetUnlockSkinCount(), 2);

    std::vector<int> visited;
    // The cap of 40 ends the loop if the page never opens; the longest run counted below is 36.
    while (!IsShown("unlockPage") && visited.size() < 40) {
        ASSERT_EQ(Showing("highlight").size(), 1u);
        // A highlight stays lit over several frames, so it is noted only when it has moved.
        if (visited.empty() || visited.back() != Showing("highlight")[0]) visited.push_back(Showing("highlight")[0]);
        RunFrames();
    }
    const int won = SkinPanel::GetUsedSkinID();
    EXPECT_THAT(std::span(visited).first(6), ElementsAre(1, 2, 3, 4, 5, 1));
    // The light runs from 1 to 5 in a circle, so step n lands on (n - 1) % 5 + 1. Winning 2 takes
    // 32 + 5 % 5 = 32 steps, and 31 % 5 + 1 is 2; winning 1 takes 32 + 4 = 36.
    EXPECT_EQ(std::ssize(visited), 32 + (won + 3) % 5);
    EXPECT_EQ(visited.back(), won);
    EXPECT_THAT(Showing("icon"), ElementsAre(0, won));
    EXPECT_EQ(Shop().getIcon->sprite, Shop().iconSprList[won]);
    EXPECT_EQ(TextOf("skinPanel/gameGoldText"), "0");
    EXPECT_EQ(TextOf("priceText2"), std::to_string(Rules().skinPriceList[1]));
}

TEST_F(SkinShop, RouletteBlocksBuyingTheAdvertAndClosing) {
    OpenShop(100'000);
    // The first click pays and starts the roulette; the other three must do nothing while it runs.
    for (const char* button : {"buyBtn", "buyBtn", "skinPanel/adBtn", "skinPanel/closeBtn"}) Click(button);
    EXPECT_TRUE(IsShown("skinPanel"));
    EXPECT_EQ(Rules().GetGameGold(), 100'000 - Rules().skinPriceList[0]);
    Restart();
    EXPECT_EQ(SkinPanel::GetUnlockSkinCount(), 2);
}

TEST_F(SkinShop, LastSkinNeedsNoRouletteAndThenNothingIsForSale) {
    for (const int id : {1, 2, 3, 5}) SkinPanel::UnlockSkinID(id);
    OpenShop(100'000);
    Click("buyBtn");
    EXPECT_EQ(SkinPanel::GetUsedSkinID(), 4);
    RunSeconds(0.6f);
    EXPECT_TRUE(IsShown("unlockPage"));

    const int gold = Rules().GetGameGold();
    // Calls the handler directly, so that it must refuse by itself once nothing is locked.
    Shop().OnBuySkin();
    EXPECT_EQ(Rules().GetGameGold(), gold);
}

TEST_F(SkinShop, AdvertPaysMoreThreeTimesADay) {
    OpenShop();
    // The reward row moves on with each advert and stops at 2, so the fourth pays as much as the
    // third.
    for (const int row : {0, 1, 2, 2}) {
        const int expected = Rules().GetGameGold() + Rules().adGoldRewardList[row];
        EXPECT_EQ(TextOf("skinPanel/rewardText"), std::to_string(Rules().adGoldRewardList[row]));
        EarnGold();
        EXPECT_EQ(TextOf("skinPanel/gameGoldText"), std::to_string(expected));
    }
}

TEST_F(SkinShop, CooldownOutlastsTheSceneButNotARestart) {
    OpenShop();
    EarnGold();
    // EarnGold waits a second after the click, so the countdown may already have ticked.
    EXPECT_THAT(TextOf("cdTimeText"), testing::AnyOf("01:00", "00:59"));
    EnterScene(*this, kSpaceScene);
    OpenShop();
    EXPECT_EQ(Shop().bg->sprite, Shop().bgSpr[1]);
    EXPECT_TRUE(IsShown("greyAdBtn"));
    ASSERT_TRUE(RunUntil([] { return TextOf("cdTimeText") == "00:00"; }, 58));
    EXPECT_FALSE(IsShown("skinPanel/adBtn"));
    RunSeconds(0.3f);
    Click("skinPanel/adBtn");

    // The click above started a new cooldown, which the restart must drop.
    Restart();
    EnterScene(*this, kNormalScene);
    OpenShop();
    EXPECT_TRUE(IsShown("skinPanel/adBtn"));
}

TEST_F(SkinShop, CaptionsOfTheTwoButtonsShareOneSize) {
    LanguageCtrl::sInstance->ChangeLanguage(GameLanguage::French);
    OpenShop(10'000);
    const auto sizeOf = [](std::string_view path) { return Find(path).Require<Text>().Layout().fontSize; };
    EXPECT_EQ(sizeOf("buyBtn/label"), sizeOf("skinPanel/adBtn/label"));
    EarnGold();
    EXPECT_EQ(sizeOf("buyBtn/label"), sizeOf("cdTimeText"));
}

TEST_F(SkinShop, ClosingUnderFlyingCoinsKeepsTheGoldAndLeavesNoCoinBehind) {
    OpenShop();
    Click("skinPanel/adBtn");
    // After 15 frames the coins are still in flight, yet the full reward must already count.
    RunFrames(15);
    EXPECT_TRUE(IsShown("skinPanel/cloneGold(Clone)"));
    Click("skinPanel/closeBtn");
    EXPECT_EQ(TextOf("gameGoldText"), std::to_string(Rules().adGoldRewardList[0]));
    OpenShop();
    EXPECT_FALSE(IsShown("skinPanel/cloneGold(Clone)"));
    EXPECT_TRUE(IsShown("greyAdBtn"));
}

TEST_F(SkinShop, DisplayBoxTurnsAndShowsEachSkin) {
    for (int id = 1; id < SkinPanel::kSkinCount; ++id) SkinPanel::UnlockSkinID(id);
    OpenShop();
    std::set<std::string> pictures;
    const auto look = [&] {
        Draw();
        pictures.insert(Find("skinPanel/display").Require<RawImage>().texture->ReadBack().EncodePng());
    };
    for (int id = 0; id < SkinPanel::kSkinCount; ++id) {
        Shop().OnChooseSkin(id);
        look();
    }
    // Equal pictures collapse in the set, so its size proves that no two skins look alike. The
    // last picture shows the same skin a second later and differs only because the box has turned.
    EXPECT_EQ(std::ssize(pictures), SkinPanel::kSkinCount);
    RunSeconds(1);
    look();
    EXPECT_EQ(std::ssize(pictures), SkinPanel::kSkinCount + 1);
}

TEST_F(SkinShop, StoredSkinThatDoesNotExistIsThePlainOne) {
    // The ids run from 0 to 5, so 6 is the first beyond the end.
    Store().SetInt("box_skin_id", 6);
    EnterScene(*this, kNormalScene);
    ExpectWorn(0);
    OpenShop();
    EXPECT_THAT(Showing("inUse"), ElementsAre(0));
}

}  // namespace
}  // namespace volleyn
