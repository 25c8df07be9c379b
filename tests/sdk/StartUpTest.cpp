#include "sdk/SdkTest.h"

namespace volleyn::GameSdk {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Request = ScriptedHost::Request;

class SdkStartUp : public SdkTest {
protected:
    SdkStartUp() { Configure({{"googleAdIdTimeout", 5}}); }
};

TEST_F(SdkStartUp, AsksThePhoneOnceAndFinishesWhenTheAdvertisingIdComes) {
    int finishes = 0;
    GameSdkManager::Instance().AddInitFinishedListener([&] { ++finishes; });
    const std::string phoneInfo = "com.example.lib.phoneinfo.PhoneInfo";
    EXPECT_THAT(
        host->requests,
        ElementsAre(Request{phoneInfo, "getBaseInfos", {Host::Activity()}},
                    Request{phoneInfo, "getAdvertisingId", {Host::Activity(), "GameSdkManager", "OnGoogleAdId"}}));
    RunSeconds(4.9f);
    EXPECT_EQ(finishes, 0);

    StartSdk().AddInitFinishedListener([&] { finishes += 10; });
    RunSeconds(1);
    SendOperation("after the time-out");
    EXPECT_EQ(finishes, 11);
    EXPECT_THAT(TakeFields({"pn", "ai", "uo", "os"}), ElementsAre("1 ad-1 1 android-12", "4 ad-1"));
    EXPECT_THAT(
        host->attribution.TakeCalls(),
        ElementsAre("SetDeveloperKey devKey", "SetDebug true", "SetAppId com.example.game",
                    "Start devKey AppsFlyerTrackerCallbacks", "RequestConversionData AppsFlyerTrackerCallbacks"));
}

TEST_F(SdkStartUp, GoesOnWithoutAnIdAndTakesALateOneForLaterRecords) {
    for (const bool answersEmpty : {false, true}) {
        const GameSdkManager& sdk = GameSdkManager::Instance();
        if (answersEmpty) host->Post("GameSdkManager", "OnGoogleAdId", "");
        RunFrames(FramesIn(5) - 1);
        EXPECT_FALSE(sdk.initFinished());
        RunFrames();
        EXPECT_TRUE(sdk.initFinished());

        Deliver("GameSdkManager", "OnGoogleAdId", "late");
        SendOperation("code");
        EXPECT_THAT(TakeFields({"pn", "ai"}), ElementsAre("1 unavailable", "4 late"));
        Restart();
    }
}

TEST_F(SdkStartUp, FinishesAtOnceOnADesktop) {
    host->device.platform = PlatformKind::Desktop;
    Configure({{"androidSdkPackageName", "com.example.other"}});
    EXPECT_TRUE(GameSdkManager::Instance().initFinished());
    EXPECT_THAT(host->requests, IsEmpty());
    EXPECT_THAT(TakeFields({"pi", "ai", "sm", "mp", "vc", "ui"}),
                ElementsAre("com.example.other unavailable cn 1 1 " + Device::UniqueId()));
}

TEST_F(SdkStartUp, RemembersTheVersionsThatHaveRun) {
    const auto codesAfterRunning = [&](const char* version) {
        host->device.applicationVersion = version;
        Restart();
        GameSdkManager::Instance();
        return std::vector{Store().GetInt("first_app_version_code"), Store().GetInt("last_app_version_code"),
                           Store().GetInt("current_app_version_code")};
    };
    EXPECT_THAT(codesAfterRunning("2.10"), ElementsAre(2010, 0, 2010));
    EXPECT_THAT(codesAfterRunning("1.2.x"), ElementsAre(2010, 2010, 1002000));
    EXPECT_THAT(codesAfterRunning("1.2.x"), ElementsAre(2010, 2010, 1002000));
    EXPECT_EQ(GameSdkManager::GetUserOpenCount(), 3);

    EXPECT_TRUE(GameSdkManager::IsUpgradeUser("test", "2.11", false));
    EXPECT_TRUE(GameSdkManager::IsUpgradeUser("test", "2.10", true));
    EXPECT_FALSE(GameSdkManager::IsUpgradeUser("test", "2.10", false));
    EXPECT_FALSE(GameSdkManager::IsUpgradeUser("test", "2.10", true));
}

TEST_F(SdkStartUp, CountsTheDaysSinceTheInstallAndNeverFewer) {
    const auto daysAfter = [&](Ticks pause) {
        Restart(pause);
        GameSdkManager::Instance();
        return Store().GetInt("install_days");
    };
    for (const char* damaged : {"", "yesterday", "2026-02-30"}) {
        Store().SetString("install_date", damaged);
        EXPECT_EQ(daysAfter(0h), 1) << damaged;
    }
    EXPECT_EQ(daysAfter(48h), 3);
    EXPECT_EQ(daysAfter(-240h), 3);
}

}  // namespace
}  // namespace volleyn::GameSdk
