/*
 * Passes advert requests to the Android activity and turns its answering messages into the stored
 * finish or fail action. Elsewhere the success action runs inside the request itself, before it
 * returns.
 */
#include "sdk/adverts/GameSdkCn.h"

#include "platform/scene/Singleton.h"

namespace volleyn::GameSdkCn {
namespace {

bool SucceedAtOnce(const Action& success) {
    RunIfSet(success);
    return true;
}

}  // namespace

AdsManager& AdsManager::Instance() {
    return Singleton<AdsManager>("AdsManagerCn");
}

void AdsManager::Awake() {
    OnMessage("OnAdsFinish", [this](const Payload&) { OnAdsFinish(); });
    OnMessage("OnAdsFail", [this](const Payload&) { OnAdsFail(); });
}

bool AdsManager::ShowInterAd(const Action& success, const Action& fail) {
    if (!TheHost().IsAndroid()) return SucceedAtOnce(success);
    // The actions are stored before the host is asked, since Ask may have to fail them at once. An
    // interstitial without a fail action then runs its success action, so a declined advert does
    // not hold up the game.
    ExpectInterstitial(success, fail);
    return Ask("showInterAd");
}

bool AdsManager::ShowRewardAd(const Action& success, const Action& fail) {
    if (!TheHost().IsAndroid()) return SucceedAtOnce(success);
    Expect(success, fail);
    return Ask("showRewardAd");
}

bool AdsManager::Ask(const char* method) {
    const bool isTaken = TheHost().Call<bool>(GameSdk::GetActivity(), method);
    if (!isTaken) Abandon();
    return isTaken;
}

HostObject GameSdk::GetActivity() {
    return Host::Activity();
}

void GameSdk::Upload103Statistic(const std::string& operationCode, const std::string& statisticsObject,
                                 const std::string& tab, const std::string& entrance) {
    if (!TheHost().IsAndroid()) return;
    TheHost().Call(GetActivity(), "upload103Statistics", {operationCode, statisticsObject, tab, entrance});
}

}  // namespace volleyn::GameSdkCn
