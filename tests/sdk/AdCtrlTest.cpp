/*
 * Checks when an interstitial may be shown and which action follows the host's answer. A scripted
 * host accepts or refuses a request and may later post a message, while the tests move the clock
 * by hand to find the exact end of a cooldown. The actions mostly just note their names, so the
 * list of outcomes tells what ran and how often.
 */
#include "sdk/adverts/AdCtrl.h"
#include "sdk/adverts/GameSdkCn.h"
#include "sdk/remoteconfig/GameFirebaseRemoteConfig.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Interstitials : public AppTest {
protected:
    Interstitials() {
        // The second scene holds nothing, so it shows that the AdCtrl made in the first outlives
        // it.
        options.scenes = {{"First", [] { GameObject::Create("adctrl").Add<AdCtrl>(); }}, {"Second", [] {}}};
        host->device.platform = PlatformKind::Android;
        host->Answer("showInterAd", true);
        host->Answer("showRewardAd", true);
    }

    Action Noting(std::string what) {
        return [this, what] { outcomes.push_back(what); };
    }

    bool Request() { return AdCtrl::instance->TryShowInsertAd2(Noting("success"), Noting("fail")); }

    void HostAnswers(const std::string& message) {
        host->Post("AdsManagerCn", message);
        RunFrames();
    }

    static void ExpectCooldownOf(std::chrono::seconds cooldown) {
        // Probes one second before the end and at the end, and leaves the clock where a new advert
        // is allowed.
        Time().Shift(cooldown - 1s);
        EXPECT_FALSE(AdCtrl::instance->IsCanShowInsertAd());
        Time().Shift(1s);
        EXPECT_TRUE(AdCtrl::instance->IsCanShowInsertAd());
    }

    std::vector<std::string> outcomes;
};

TEST_F(Interstitials, TheFirstEverWaitsThreeMinutesAndLaterOnesTheRemoteCooldown) {
    EXPECT_FALSE(Request());
    EXPECT_THAT(host->RequestsFor("showInterAd"), IsEmpty());
    ExpectCooldownOf(180s);
    Open("Second");
    EXPECT_TRUE(Request());
    ExpectCooldownOf(80s);

    Restart(24h);
    GameFirebaseRemoteConfig::insertAdCD = 30;
    // After a restart the wait begins again, with the remote 30 s in place of 180 s, though a day
    // has passed.
    ExpectCooldownOf(30s);
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(Interstitials, TheHostsAnswerRunsItsActionOnceAndTheCooldownStartsWhateverItIs) {
    // A refused request fails at once, and a later OnAdsFinish must not turn it into a success. An
    // accepted one without a message runs nothing.
    const struct {
        bool isAccepted;
        std::string message;
        std::vector<std::string> expected;
    } kCases[] = {{false, "", {"fail"}},
                  {false, "OnAdsFinish", {"fail"}},
                  {true, "OnAdsFinish", {"success"}},
                  {true, "OnAdsFail", {"fail"}},
                  {true, "", {}}};

    Time().Shift(180s);
    for (const auto& [isAccepted, message, expected] : kCases) {
        SCOPED_TRACE(message);
        host->requests.clear();
        host->Answer("showInterAd", isAccepted);
        EXPECT_TRUE(Request());
        EXPECT_FALSE(Request());
        EXPECT_THAT(host->requests, ElementsAre(ScriptedHost::Request{"activity", "showInterAd", {}}));
        EXPECT_EQ(Store().GetInt("first_watch_ad"), 1);
        ExpectCooldownOf(80s);
        for (int time = 0; time < 2 && !message.empty(); ++time) HostAnswers(message);
        EXPECT_EQ(std::exchange(outcomes, {}), expected);
    }
}

TEST_F(Interstitials, AClockSetBackLengthensTheCooldown) {
    Time().Shift(-1h);
    // The clock now stands an hour before the start, so that hour is added to the usual 180 s.
    ExpectCooldownOf(1h + 180s);
}

TEST_F(Interstitials, SuccessStandsInForAMissingFailActionButNeverPaysAReward) {
    auto& bridge = GameSdkCn::AdsManager::Instance();
    bridge.ShowInterAd(Noting("interstitial"));
    HostAnswers("OnAdsFail");
    bridge.ShowRewardAd(Noting("reward"));
    HostAnswers("OnAdsFail");
    EXPECT_THAT(outcomes, ElementsAre("interstitial"));
}

TEST_F(Interstitials, AnActionMayAskForTheNextAdvert) {
    // The inner call registers its action while the outer one runs; clearing the slot afterwards
    // would lose it.
    AdCtrl::instance->ShowDynamicAd([this] { AdCtrl::instance->ShowDynamicAd(Noting("second")); });
    HostAnswers("OnAdsFinish");
    HostAnswers("OnAdsFinish");
    EXPECT_THAT(outcomes, ElementsAre("second"));
}

TEST_F(Interstitials, ADesktopSucceedsAtOnceAndAsksTheHostNothing) {
    host->device.platform = PlatformKind::Desktop;
    Time().Shift(180s);
    EXPECT_TRUE(Request());
    AdCtrl::instance->ShowContinueAds(Noting("reward"));
    GameSdkCn::GameSdk::Upload103Statistic("code");
    EXPECT_THAT(outcomes, ElementsAre("success", "reward"));
    EXPECT_THAT(host->requests, IsEmpty());
    // No host was asked, yet the cooldown starts here too.
    ExpectCooldownOf(80s);
}

}  // namespace
}  // namespace volleyn
