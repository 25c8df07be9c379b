/*
 * Reads the attribution data of an install, builds a utm string from it and judges from that
 * string whether a campaign brought the player. getUtmSource picks one of four templates, and
 * IsOrganicUser looks only at the source in the result. The stored copy is read anew on each
 * question, so an answer follows the latest data written.
 */
#include <nlohmann/json.hpp>

#include "core/util/StringUtils.h"
#include "platform/storage/KeyValueStore.h"
#include "sdk/core/GameSdkManager.h"

namespace volleyn::GameSdk {
namespace {

using StringUtils::EqualIgnoreCase;
using StringUtils::ReplaceByDict;

constexpr std::string_view kSocialUtm =
    "utm_source=fb&utm_medium=banner&utm_campaign={campaign}&ckey_channel={channel}&tkey_click_id={clickId}";
constexpr std::string_view kSearchUtm =
    "utm_source={utmSource}&utm_medium=banner&utm_campaign={campaign}&ckey_channel=&tkey_click_id=";
constexpr std::string_view kBareUtm = "utm_source={utmSource}";
constexpr std::string_view kNetworkUtm =
    "utm_source={utmSource}&utm_medium=banner&utm_campaign={campaign}&tkey_click_id={clickId}&ckey_channel={channel}";

bool IsSocial(const Json& data) {
    return BoolOf(data, "is_fb") || EqualIgnoreCase(TextOf(data, "media_source"), Key::PublisherIdFacebook);
}

bool IsSearch(const Json& data) {
    const std::string source = TextOf(data, "media_source");
    // Without a media source, a named agency is enough to count as search.
    if (source.empty()) return !TextOf(data, "agency").empty();
    return EqualIgnoreCase(source, Key::PublisherIdGoogle) || EqualIgnoreCase(source, Key::PublisherIdGoogle2);
}

std::string StoredData() {
    return Store().GetString(Key::PrefAppsFlyerData);
}

}  // namespace

bool GameSdkManager::DidReceiveAppsFlyerData() {
    return !StoredData().empty();
}

bool GameSdkManager::ShouldUseThisConversionData(std::string_view conversionData) {
    // With organic data stored, campaign data replaces it, but more organic data does not. Once
    // campaign data is stored, nothing replaces it.
    return !DidReceiveAppsFlyerData() || (IsOrganicUser(StoredData()) && !IsOrganicUser(conversionData));
}

bool GameSdkManager::IsOrganicUser(bool whenUnknown) {
    return DidReceiveAppsFlyerData() ? IsOrganicUser(StoredData()) : whenUnknown;
}

bool GameSdkManager::IsOrganicUser(std::string_view conversionData) {
    Json data = JsonUtil::Parse(conversionData);
    const std::string utm = getUtmSource(data);
    // Cuts at the first '&', or keeps the whole string if there is none. Data with no source, pid
    // or agency and no social mark gives "utm_source=", which is organic; a pid of "abc" gives
    // "utm_source=abc", which is not.
    const std::string source = utm.substr(0, utm.find('&'));
    return source == "utm_source=" || source == "utm_source=google-play";
}

std::string GameSdkManager::getUtmSource(Json& data) {
    const auto field = [&](auto... keys) { return getConversionField(data, keys...); };
    // The order matters: data that is marked social is treated so even if it also names an agency
    // or a search source.
    if (IsSocial(data)) {
        return ReplaceByDict(kSocialUtm, {{"campaign", field("campaign")},
                                          {"channel", field("adset", "adset_name")},
                                          {"clickId", field("adgroup", "adgroup_name")}});
    }
    if (IsSearch(data)) {
        // Writes the text "null", not a JSON null, into the caller's data, which is why the
        // parameter is not const.
        if (field("agency").empty()) data["agency"] = "null";
        return ReplaceByDict(kSearchUtm, {{"utmSource", Key::PublisherIdGoogle2}, {"campaign", field("campaign")}});
    }
    if (field("media_source").empty()) return ReplaceByDict(kBareUtm, {{"utmSource", field("pid")}});
    // Here pid wins over media_source, which only fills in when pid is empty.
    return ReplaceByDict(kNetworkUtm, {{"utmSource", field("pid", "media_source")},
                                       {"campaign", field("campaign")},
                                       {"clickId", field("transaction_id")},
                                       {"channel", field("channel")}});
}

std::string GameSdkManager::getConversionField(const Json& data, const char* key, const char* fallback) {
    const std::string value = TextOf(data, key);
    // An empty value counts as missing. With no fallback given, the result is then empty.
    return value.empty() && fallback ? TextOf(data, fallback) : value;
}

}  // namespace volleyn::GameSdk
