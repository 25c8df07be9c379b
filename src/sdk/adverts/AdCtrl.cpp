/*
 * Lets an interstitial through once enough seconds have passed since the last one, or since the
 * game began, and hands it to the host's advert bridge. The time and the init flag are static, so
 * all instances share them.
 */
#include "sdk/adverts/AdCtrl.h"

#include "platform/scene/GameObject.h"
#include "platform/storage/KeyValueStore.h"
#include "sdk/adverts/GameSdkCn.h"
#include "sdk/remoteconfig/GameFirebaseRemoteConfig.h"

namespace volleyn {
namespace {

constexpr std::string_view kHasWatchedKey = "first_watch_ad";
constexpr std::int64_t kSecondsBeforeFirstAd = 180;

// Until an advert has been tried on this install the wait is fixed: with a game begun at second
// 1000, the first may come at 1180. After that the remote value rules.
std::int64_t CooldownSeconds() {
    return Store().GetInt(kHasWatchedKey) != 0 ? GameFirebaseRemoteConfig::insertAdCD.Value() : kSecondsBeforeFirstAd;
}

}  // namespace

void AdCtrl::Start() {
    if (m_isInited) return;
    m_isInited = true;
    instance = this;
    Object().KeepAcrossLoads();
}

bool AdCtrl::IsCanShowInsertAd() const {
    return GetTimeSecond() - lastAdsShowTime.Value() >= CooldownSeconds();
}

bool AdCtrl::TryShowInsertAd2(const Action& success, const Action& fail) {
    isTryShowInsertAd = false;
    if (!IsCanShowInsertAd()) return false;
    const std::int64_t now = GetTimeSecond();
    ShowDynamicAd(success, fail);
    lastAdsShowTime = now;
    Store().SetInt(kHasWatchedKey, 1);
    return true;
}

void AdCtrl::ShowDynamicAd(const Action& finish, const Action& fail) const {
    if (!bEditor) GameSdkCn::AdsManager::Instance().ShowInterAd(finish, fail);
}

std::int64_t AdCtrl::GetTimestamp() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Time().UtcNow().time_since_epoch()).count();
}

}  // namespace volleyn
