/*
 * Receives the attribution service's messages by name and stores the conversion data worth
 * keeping, marked for upload. If the SDK has finished starting, the scheduler checks for that
 * upload at once; otherwise the end of start-up does it.
 */
#include "sdk/core/AppsFlyerTrackerCallbacks.h"

#include "core/logging/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "sdk/core/GameSdkManager.h"

namespace volleyn::GameSdk {
namespace {

constexpr const char* kLoggedMessages[] = {"didReceiveConversionDataWithError", "onAppOpenAttribution",
                                           "onAppOpenAttributionFailure", "onInviteLinkGenerated",
                                           "onOpenStoreLinkGenerated"};

}  // namespace

void AppsFlyerTrackerCallbacks::Awake() {
    OnMessage("didReceiveConversionData",
              [](const Payload& data) { didReceiveConversionData(std::get<std::string>(data)); });
    for (const char* name : kLoggedMessages) {
        // The name points to a string literal, so the captured pointer stays valid long after the
        // loop.
        OnMessage(name, [name](const Payload& text) {
            printCallback(fmt::format("{}: {}", name, std::get<std::string>(text)));
        });
    }
}

void AppsFlyerTrackerCallbacks::Start() {
    printCallback(fmt::format("Start, time={}", Time().RealSinceStart()));
}

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& conversionData) {
    printCallback(fmt::format("didReceiveConversionData: {}, time={}", conversionData, Time().RealSinceStart()));
    GameSdkManager& sdk = GameSdkManager::Instance();
    // The check compares the new data with what is stored, so it must come before the write below.
    // Asking for the instance above also starts the SDK if nothing has yet.
    if (!sdk.ShouldUseThisConversionData(conversionData)) return;
    Store().SetString(Key::PrefAppsFlyerData, conversionData);
    Store().SetInt(Key::PrefNeedUpload45, 1);
    if (sdk.initFinished()) sdk.CheckSpecialProtocols();
}

void AppsFlyerTrackerCallbacks::printCallback(std::string_view text) {
    Log::I("AppsFlyerTrackerCallbacks.", text);
}

}  // namespace volleyn::GameSdk
