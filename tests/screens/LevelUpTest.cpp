/*
 * Raises the player's level by a real merge and follows the reward from the panel to the table.
 * Reach stops with the panel open; the test then closes it or collects, and checks the push rod,
 * the gold or the unlocked scene. When an interstitial is due, the reward has to wait for the
 * host's answer, so those tests prepare the advert before Reach.
 */
#include "game/GameTest.h"
#include "screens/app/LoginPanel.h"
#include "sdk/adverts/AdsHelper.h"
#include "sdk/remoteconfig/GameFirebaseRemoteConfig.h"

namespace volleyn {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class LevelUp : public TableTest {
protected:
    /// Earns the level's last experience with a merge, launches, and waits until the panel has scaled in.
    void Reach(int level) {
        Rules().userLevel = level - 1;
        // One short of the need, because a merge earns one point. The level is set first, since
        // GetNeedExp takes no level and must find the right one.
        Rules().curExp = Rules().GetNeedExp() - 1;
        ASSERT_TRUE(RunUntilBoxWaits());
        Collide(1, 1);
        Shoot(*this);
        ASSERT_TRUE(RunUntil([] { return !OpenPanels().empty(); }));
        RunSeconds(0.5f);
        // Clears what the merge and the launch left, so repeated calls do not fill the table.
        ClearTable();
    }

    void TapToContinue() {
        // With the half second from Reach this makes 2.5 seconds. A click after 2.3 seconds is
        // still ignored, as the item test shows.
        RunSeconds(2);
        Click("levelUpPanel/closeBtn");
    }

    // Call this before Reach: the advert must be loaded, allowed by the configuration and past its
    // cooldown, which the shift of the clock sees to.
    void MakeAnInterstitialDue() {
        host->device.platform = PlatformKind::Android;
        host->Answer("showInterAd", true);
        host->mediation.Fire({AdFormat::Interstitial, AdEvent::Kind::Loaded, AdsHelper::ADMOB_INTERSTITIAL_ID});
        GameFirebaseRemoteConfig::insertAdOpen = true;
        Time().Shift(5min);
    }

    static bool IsPushRodOut() { return TheLevel().tuiziObj->IsActive(); }
};

TEST_F(LevelUp, EachLevelShowsItsKindOfReward) {
    // One character for each level from 2 to 16: '-' is the advert part, 'g' gold and 'i' an item.
    // Level 6 is at index 4, an item.
    const std::string kinds = "--g-ig-i--ig-ig";
    // Otherwise closing the panel of level 10 would open the unlock panel, and the check for no
    // open panels would stop the test.
    LogicCtrl::UnlockSpaceModel();
    for (int level = 2; level <= 16; ++level) {
        SCOPED_TRACE(level);
        Reach(level);
        const char kind = kinds[level - 2];
        EXPECT_EQ(IsShown("adPart"), kind == '-');
        EXPECT_EQ(IsShown("rewardImage"), kind == 'i');
        EXPECT_EQ(IsShown("rewardGoldText"), kind == 'g');
        EXPECT_EQ(TextOf(kind == '-' ? "lvText" : "lvText2"), std::to_string(level));
        // A gold panel does not close by a tap, so its reward has to be collected.
        kind == 'g' ? Click("collectBtn") : TapToContinue();
        ASSERT_THAT(OpenPanels(), IsEmpty());
    }
}

TEST_F(LevelUp, ItemIsFiredOnceThePanelMayBeClosed) {
    Reach(6);
    EXPECT_THAT(TakeSounds(), Contains("levelUp"));
    RunSeconds(1.8f);
    Click("levelUpPanel/closeBtn");
    EXPECT_THAT(OpenPanels(), ElementsAre("levelUpPanel"));
    EXPECT_FALSE(IsPushRodOut());

    TapToContinue();
    EXPECT_TRUE(IsPushRodOut());
    // The first item was fired, and the stored id has moved on to the next.
    EXPECT_EQ(Rules().GetPassiveItemID(), 2);
}

TEST_F(LevelUp, StoredItemThatDoesNotExistIsTheFirst) {
    // Neither id names an item. The push rod belongs to item 1, so its appearance shows which one
    // was taken.
    for (const int damaged : {0, 4}) {
        EnterEmptyTable();
        Store().SetInt("passive_item_id", damaged);
        Reach(6);
        TapToContinue();
        EXPECT_TRUE(IsPushRodOut()) << damaged;
        EXPECT_EQ(Store().GetInt("passive_item_id"), 1);
    }
}

TEST_F(LevelUp, GoldMustBeCollectedAndAnAdvertTriplesIt) {
    const auto& rewards = Rules().upgradeGoldRewardList;
    Reach(4);
    EXPECT_EQ(TextOf("rewardGoldText"), fmt::format("×{}", rewards[0]));
    RunSeconds(3);
    Tap({10, 10});
    ASSERT_THAT(OpenPanels(), ElementsAre("levelUpPanel"));

    Click("collectBtn");
    EXPECT_EQ(Rules().GetGameGold(), rewards[0]);
    // The gold is booked at once, while the counter on screen waits for the coins to land.
    EXPECT_EQ(TextOf("gameGoldText"), "0") << "the coins are still in the air";
    RunSeconds(1);
    EXPECT_EQ(TextOf("gameGoldText"), std::to_string(rewards[0]));

    Reach(7);
    Click("collectADBtn");
    // Level 7 is the second level with gold and so pays the second entry, here three times: with
    // 10 and 20 the total would be 10 + 60 = 70.
    EXPECT_EQ(Rules().GetGameGold(), rewards[0] + 3 * rewards[1]);
}

TEST_F(LevelUp, LevelTenOpensTheWayIntoSpace) {
    Click("homeBtn");
    EXPECT_TRUE(IsShown("greyBtn"));
    EXPECT_FALSE(IsShown("spaceModeBtn"));

    EnterEmptyTable();
    Reach(10);
    TapToContinue();
    ASSERT_THAT(OpenPanels(), ElementsAre("unlockPanel"));
    RunSeconds(0.5f);
    Click("unlockPanel/okBtn");
    EXPECT_EQ(ActiveSceneName(), kSpaceScene);

    // The way into space must still be open after a restart.
    Restart();
    EXPECT_FALSE(IsShown("greyBtn"));
    Click("spaceModeBtn");
    EXPECT_EQ(ActiveSceneName(), kSpaceScene);
}

TEST_F(LevelUp, RewardWaitsForTheInterstitialHoweverThatEnds) {
    for (const char* answer : {"OnAdsFinish", "OnAdsFail"}) {
        EnterEmptyTable();
        // The round before moved the stored id on, so it is set back to the item with the push
        // rod.
        Store().SetInt("passive_item_id", 1);
        MakeAnInterstitialDue();
        Reach(6);
        TapToContinue();
        RunSeconds(1);
        // A second after the tap the advert is still running, and the reward must not have come
        // yet.
        EXPECT_FALSE(IsPushRodOut());

        host->Post("AdsManagerCn", answer);
        RunFrames();
        EXPECT_TRUE(IsPushRodOut()) << answer;
    }
}

TEST_F(LevelUp, RewardIsNotLostWhenTheInterstitialIsRefusedAfterAll) {
    for (const bool byTheHost : {false, true}) {
        EnterEmptyTable();
        Store().SetInt("passive_item_id", 1);
        MakeAnInterstitialDue();
        Reach(6);
        // The advert is due when the panel opens and is refused afterwards: by the host's answer,
        // or by a clock set back into the cooldown. No finishing message follows, so the reward
        // must come without one.
        if (byTheHost) {
            host->Answer("showInterAd", false);
        } else {
            Time().Shift(-1h);
        }
        TapToContinue();
        EXPECT_TRUE(IsPushRodOut()) << (byTheHost ? "declined by the host" : "refused by the cooldown");
    }
}

TEST_F(LevelUp, InterstitialMayEndAfterItsScene) {
    MakeAnInterstitialDue();
    Reach(6);
    TapToContinue();
    // Leaves the table while the advert is still unanswered, so the answer arrives when the scene
    // that asked for it is gone.
    Click("homeBtn");
    host->Post("AdsManagerCn", "OnAdsFinish");
    RunFrames(2);
    EXPECT_EQ(ActiveSceneName(), kLoginScene);
    // Proves that the advert was really asked for; without that the test would show nothing.
    EXPECT_THAT(host->RequestsFor("showInterAd"), testing::SizeIs(1));
}

}  // namespace
}  // namespace volleyn
