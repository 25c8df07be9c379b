/*
 * Checks that adverts work when the mediation service reports from threads of its own. Fire sends
 * one event from a fresh thread and waits for it; the actions that follow run later, when the test
 * runs frames on the main thread. Some tests therefore look at the outcomes both before and after
 * the frames. StartAds brings up all three formats, and the service's calls and the statistics
 * records are read by taking them, which empties the list.
 */
#include <thread>

#include "sdk/SdkHooks.h"
#include "sdk/SdkTest.h"
#include "sdk/adverts/AdsManager.h"

namespace volleyn::GameSdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum AdFormat;
using enum AdEvent::Kind;

/// Every event comes from a thread of its own.
class MediationThreads : public SdkTest {
protected:
    AdsManager& StartAds() {
        SdkHooks::onAdPlayed = [this] { ++played; };
        AdsManager& ads = AdsManager::Instance();
        service.isInitialized = true;
        ads.Init("key");
        ads.InitBAD("B");
        ads.InitIAD("I");
        ads.InitRAD("R");
        // Drops the calls made by the set-up, so tests see only those that follow. The statistics
        // records of the set-up stay.
        service.TakeCalls();
        return ads;
    }

    void Fire(AdFormat format, AdEvent::Kind kind) {
        const char* id = format == Banner ? "B" : format == Interstitial ? "I" : "R";
        // Joining at once keeps the events in order and the captured locals alive.
        std::thread([&] { service.Fire({format, kind, id}); }).join();
    }

    Action Noting(std::string what) {
        return [this, what] { outcomes.push_back(what); };
    }

    ScriptedMediation& service = host->mediation;
    Texts outcomes;
    int played = 0;
};

TEST_F(MediationThreads, AskingForAnAdvertStartsNothing) {
    AdsManager& ads = AdsManager::Instance();
    EXPECT_FALSE(ads.IsIADValid("I"));
    ads.ShowIAD("I", Noting("finish"), Noting("fail"));
    ads.ShowRAD("R", Noting("finish"), Noting("fail"));
    RunSeconds(1);
    EXPECT_FALSE(GameObject::Find("GameSdkManager"));
    EXPECT_THAT(service.TakeCalls(), IsEmpty());
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(MediationThreads, FormatsAreSetUpWhenTheServiceIsReadyAndTheBannerSwitchesOnceLoaded) {
    AdsManager& ads = AdsManager::Instance();
    ads.InitBAD("B");
    ads.Init("key");
    ads.InitIAD("I");
    RunFrames(3);
    EXPECT_THAT(service.TakeCalls(), ElementsAre("SetSdkKey key", "Initialize"));
    service.isInitialized = true;
    RunFrames(3);
    ads.SetBADVisiable(true);
    EXPECT_FALSE(ads.IsBADVisiable());
    EXPECT_THAT(service.TakeCalls(), ElementsAre("CreateBanner B bottom", "Load interstitial I"));

    Fire(Banner, Loaded);
    ads.StartRoutine(ads.SetBADVisiableDelay(9, true));
    RunSeconds(0.2f);
    EXPECT_THAT(service.TakeCalls(), ElementsAre("SetBannerVisible B true"));
}

TEST_F(MediationThreads, ASceneMayStartTheAdvertsWhileItIsBeingBuilt) {
    TheWorld().AddScene({"adverts", [] {
                             AdsManager::Instance().Init("key");
                             AdsManager::Instance().InitIAD("I");
                         }});
    Open("adverts");
    service.isInitialized = true;
    RunFrames();
    EXPECT_THAT(service.TakeCalls(), ElementsAre("SetSdkKey key", "Initialize", "Load interstitial I"));
}

TEST_F(MediationThreads, AnInterstitialIsShownReportedAndLoadedAgain) {
    AdsManager& ads = StartAds();
    Fire(Interstitial, Loaded);
    ads.ShowIAD("I", Noting("finish"), Noting("fail"));
    Fire(Interstitial, Clicked);
    Fire(Interstitial, Hidden);
    Fire(Banner, Clicked);
    ads.Protocol105("other", "X");
    // The events came from other threads, so the finish action waits for the next frame.
    EXPECT_THAT(outcomes, IsEmpty());
    RunFrames();
    EXPECT_THAT(outcomes, ElementsAre("finish"));
    EXPECT_EQ(played, 1);
    EXPECT_THAT(service.TakeCalls(), ElementsAre("Show interstitial I", "Load interstitial I"));
    // The first two records come from StartAds. On the close, the request for the next
    // interstitial is recorded ahead of the close itself.
    EXPECT_THAT(TakeFields({"se", "ac", "pt"}),
                ElementsAre("f_ad_r inter I", "f_ad_r reward R", "f_ad_f inter I", "f_ad_d inter I", "f_ad_c inter I",
                            "f_ad_r inter I", "f_ad_q inter I", "f_ad_c banner B", "other 10_1 X"));

    Fire(Interstitial, Loaded);
    ads.ShowIAD("I", Noting("either way"));
    // With no fail action given, the one action also runs when the advert cannot be displayed.
    Fire(Interstitial, FailedToDisplay);
    RunFrames();
    EXPECT_THAT(outcomes, ElementsAre("finish", "either way"));
}

TEST_F(MediationThreads, AnIdOfBothFullScreenFormatsIsReportedAsTheRewardedOne) {
    AdsManager& ads = StartAds();
    TakePayloads();
    ads.InitIAD("R");
    EXPECT_THAT(TakeFields({"se", "ac", "pt"}), ElementsAre("f_ad_r reward R"));
}

TEST_F(MediationThreads, ARewardIsPaidOnlyWhenEarnedAlsoJustAfterTheClose) {
    // In the third row the reward comes 0.1 s after the close and still counts, so the decision
    // has to wait a little after Hidden. The check before the last 0.2 s shows that it has not
    // been taken too early.
    const std::pair<std::vector<AdEvent::Kind>, const char*> kCases[] = {
        {{Displayed, RewardReceived, Hidden}, "reward"},
        {{Displayed, Hidden}, "none"},
        {{Hidden, RewardReceived}, "reward"},
        {{FailedToDisplay}, "none"},
    };
    AdsManager& ads = StartAds();
    for (const auto& [events, outcome] : kCases) {
        Fire(Rewarded, Loaded);
        ads.ShowRAD("R", Noting("reward"), Noting("none"));
        for (const AdEvent::Kind event : events) {
            Fire(Rewarded, event);
            RunSeconds(0.1f);
        }
        EXPECT_THAT(outcomes, IsEmpty());
        RunSeconds(0.2f);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(outcome));
        EXPECT_THAT(service.TakeCalls(), ElementsAre("Show rewarded R", "Load rewarded R"));
    }
}

TEST_F(MediationThreads, AFailedLoadIsRepeatedAfterSixSeconds) {
    StartAds();
    for (const AdFormat format : {Banner, Interstitial, Rewarded}) Fire(format, FailedToLoad);
    RunSeconds(5.9f);
    EXPECT_THAT(service.TakeCalls(), IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(service.TakeCalls(), ElementsAre("Load interstitial I", "Load rewarded R"));
}

TEST_F(MediationThreads, HandedOverActionsRunOnceSurviveEachOtherAndMayHandOverMore) {
    AdsManager& ads = AdsManager::Instance();
    // A shared action runs once however often it is handed over, and the one that throws must not
    // stop those behind it. The nested one has to run within the same two frames.
    const SharedAction twice = Share(Noting("twice"));
    ads.RunOnMainThread([] { throw std::runtime_error("broken"); });
    ads.RunOnMainThread(twice);
    ads.RunOnMainThread(twice);
    ads.RunOnMainThread([&] { ads.RunOnMainThread(Noting("nested")); });
    RunFrames(2);
    EXPECT_THAT(outcomes, ElementsAre("twice", "nested"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken")));
}

TEST_F(MediationThreads, AStormOfEventsLosesNoRecordAndMayOutlastTheGame) {
    constexpr int kThreads = 3;
    constexpr int kRounds = 20;
    constexpr int kRecordsPerRound = 3 * 2 + 2 * 3;  // A fill and a click each; two reloads and a close if full-screen.
    // The reserved name never resolves, so no record can be delivered while they are counted.
    Configure({{"server", "http://statistics.invalid"}});
    AdsManager& ads = StartAds();

    // Declared before the threads, so it outlives them: they are stopped and joined first when the
    // test ends.
    std::atomic<int> finished = 0;
    std::vector<std::jthread> threads(kThreads);
    for (std::jthread& thread : threads) {
        thread = std::jthread([&](std::stop_token stop) {
            for (int round = 0; round < kRounds; ++round) {
                for (const AdFormat format : {Banner, Interstitial, Rewarded}) {
                    for (const auto kind : {Loaded, Clicked, RewardReceived, Hidden, FailedToDisplay})
                        Fire(format, kind);
                }
            }
            // From here on the thread fires rewards that add no record, so events still arrive
            // during the restart while the expected count stays fixed.
            ++finished;
            while (!stop.stop_requested()) Fire(Rewarded, RewardReceived);
        });
    }
    while (finished < kThreads) {
        ads.SetBADVisiable(true);
        ads.ShowRAD("never loaded", Noting("reward"));
        RunFrames();
    }
    RunFrames();
    Restart();
    // Two requests come from StartAds; 3 threads * 20 rounds * 12 records add 720, which makes
    // 722.
    EXPECT_EQ(Store().GetInt("game_sdk_scheduled_count"), 2 + kThreads * kRounds * kRecordsPerRound);
}

}  // namespace
}  // namespace volleyn::GameSdk
