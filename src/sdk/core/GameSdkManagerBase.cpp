/*
 * Starts the publishing SDK in a fixed order: scheduler, settings, device information, advertising
 * id, attribution. Start-up counts as finished once an id is settled, which off Android happens
 * inside Init and on Android when the host answers or the timer gives up. Then OnSdkInitFinished
 * runs, once. Afterwards Update drives the scheduler each frame until OnDestroy closes its file.
 */
#include "sdk/core/GameSdkManagerBase.h"

#include <nlohmann/json.hpp>

#include "core/logging/Log.h"
#include "platform/host/AttributionService.h"
#include "platform/scene/Singleton.h"
#include "platform/storage/Files.h"
#include "sdk/core/AppsFlyerTrackerCallbacks.h"
#include "sdk/core/PostScheduler.h"
#include "sdk/core/SdkUtils.h"

namespace volleyn::GameSdk {
namespace {

constexpr char kAdIdMessage[] = "OnGoogleAdId";
constexpr char kAttributionReceiver[] = "AppsFlyerTrackerCallbacks";

HostObject PhoneInfo(const std::string& libraryRoot) {
    return {libraryRoot + ".phoneinfo.PhoneInfo"};
}

Json AndroidBaseInfo(const HostObject& phoneInfo) {
    Json info = JsonUtil::Parse(TheHost().Call<std::string>(phoneInfo, "getBaseInfos", {SdkUtils::GetActivity()}));
    info["osVersion"] = "android-" + TextOf(info, "osVersion");
    return info;
}

// The fixed values are how the server tells a computer from a player's phone.
Json DesktopBaseInfo(const Device& device) {
    return {{"country", "cn"},
            {"language", "zh"},
            {"osVersion", "macOS"},
            {"rom", "macOS"},
            {"userId", Device::UniqueId()},
            {"phoneModel", device.model},
            {"phoneOrTablet", 1},
            {"adId", Key::AdIdUnavailable},
            {"packageName", device.applicationId},
            {"versionName", device.applicationVersion},
            {"versionCode", "1"}};
}

}  // namespace

GameSdkManagerBase::GameSdkManagerBase() : mBaseInfo(std::make_unique<Json>()) {}

GameSdkManagerBase::~GameSdkManagerBase() = default;

void GameSdkManagerBase::Init() {
    // The flag is set before the work begins, so a call that comes back here during start-up
    // returns at once instead of starting again.
    if (std::exchange(mInitStarted, true)) return;
    Log::I("[Notice] ----------- GameSdk Init Started ----------- time=", Time().RealSinceStart());
    Log::I("persistentDataPath=", PersistentDataFolder().string());
    AddUserOpenCount(1);
    // Must exist before OnInit: off Android start-up finishes in there, and CheckSpecialProtocols
    // uses the scheduler without a null check.
    mScheduler = std::make_unique<PostScheduler>(*this);
    CheckInstallInfo();
    mConfig = Settings::Load();
    OnInit();
}

// The base information comes first, because SetAdId writes into it and InitAppsFlyer reads the
// package name from it.
void GameSdkManagerBase::OnInit() {
    GetBaseInfo();
    GetAdId();
    InitAppsFlyer();
}

void GameSdkManagerBase::Update() {
    // The component may be updated before Init has made the scheduler.
    if (mScheduler) mScheduler->DoSchedule();
}

void GameSdkManagerBase::OnDestroy() {
    if (mScheduler) mScheduler->CloseFileStream();
}

void GameSdkManagerBase::GetBaseInfo() {
    const Host& host = TheHost();
    *mBaseInfo = host.IsAndroid() ? AndroidBaseInfo(PhoneInfo(androidLibraryRoot())) : DesktopBaseInfo(host.device);
    // A configured name replaces the device's own, and so also becomes the app id given to the
    // attribution service.
    if (!mConfig.mSdkPackageName.empty()) (*mBaseInfo)["packageName"] = mConfig.mSdkPackageName;
}

void GameSdkManagerBase::GetAdId() {
    OnMessage(kAdIdMessage, [this](const Payload& id) { OnGoogleAdId(std::get<std::string>(id)); });
    if (!TheHost().IsAndroid()) return OnGoogleAdId(Key::AdIdUnavailable);

    // Stands in until the host answers, so the base information has an id from the start. It does
    // not set DidInitGoogleAdId, so the time-out still applies.
    SetAdId(Key::AdIdUnavailable);
    Log::I("Start to get google ad id, time=", Time().RealSinceStart());
    SetTimer("OnGoogleAdIdTimeout", static_cast<float>(mConfig.mGoogleAdIdTimeoutSeconds),
             [this] { OnGoogleAdIdTimeout(); });
    TheHost().Call(PhoneInfo(androidLibraryRoot()), "getAdvertisingId",
                   {SdkUtils::GetActivity(), Object().name, std::string(kAdIdMessage)});
}

void GameSdkManagerBase::SetAdId(const std::string& id) {
    mGoogleId = id;
    (*mBaseInfo)["adId"] = id;
}

// An id that arrives after the time-out still replaces the stored one, but does not finish
// start-up a second time.
void GameSdkManagerBase::OnGoogleAdId(const std::string& id) {
    Log::I("[Notice] ----------- GameSdk OnGoogleAdId ----------- id=", id, " time=", Time().RealSinceStart());
    SetAdId(id);
    DidInitGoogleAdId = true;
    CheckSdkInitFinished();
}

// An empty answer does not finish start-up, so it must not call off the time-out either.
void GameSdkManagerBase::OnGoogleAdIdTimeout() {
    if (!DidInitGoogleAdId || mGoogleId.empty()) OnGoogleAdId(Key::AdIdUnavailable);
}

void GameSdkManagerBase::CheckSdkInitFinished() {
    // On Android an empty answer stops here. The time-out later supplies the unavailable id, and
    // that call gets through.
    if (mInitFinished || (TheHost().IsAndroid() && mGoogleId.empty())) return;
    mInitFinished = true;
    Log::I("[Notice] ----------- GameSdk Init Finished ----------- time=", Time().RealSinceStart());
    OnSdkInitFinished();
}

void GameSdkManagerBase::CheckSpecialProtocols() {
    mScheduler->CheckSpecialProtocols();
}

void GameSdkManagerBase::InitAppsFlyer() {
    // The receiver is created before the service starts, since the service is told to send its
    // messages to an object of this name.
    CreateKept<AppsFlyerTrackerCallbacks>(kAttributionReceiver);
    AttributionService& service = TheHost().Attribution();
    service.SetDeveloperKey(mConfig.mAppsflyerDevKey);
    service.SetDebug(mConfig.mAppsFlyerDebug);
    service.SetAppId(TextOf(BaseInfo(), "packageName"));
    service.Start(mConfig.mAppsflyerDevKey, kAttributionReceiver);
    service.RequestConversionData(kAttributionReceiver);
}

}  // namespace volleyn::GameSdk
