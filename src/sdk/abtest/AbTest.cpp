/*
 * Asks the configuration server which test group the player belongs to and hands the reply's data
 * to a callback. AbTest builds a query from the settings and the device's base information, signs
 * it and starts AbTestRequest, which sends it and decodes the encrypted reply. A successful reply
 * is also reported through Protocol104Helper, and its group ids are saved for later records.
 * Failures along the way reach the callback as null data.
 */
#include <nlohmann/json.hpp>

#include "core/crypto/Cipher.h"
#include "core/logging/Log.h"
#include "core/util/StringUtils.h"
#include "platform/net/HttpRequest.h"
#include "platform/storage/KeyValueStore.h"
#include "sdk/core/GameSdkManager.h"
#include "sdk/records/Protocol104Helper.h"

namespace volleyn::GameSdk {
namespace {

// Part of both the address and the signed text, so the two cannot drift apart.
constexpr std::string_view kPath = "/cfg";
constexpr bool kUrlSafe = true;

// The server's codes for the kinds of player.
constexpr char kUpgradingUser[] = "1";
constexpr char kNewUser[] = "2";
constexpr char kOrganicUser[] = "-1";
constexpr char kCampaignUser[] = "9";

/// Nothing is percent-encoded: the server checks the signature against this very text.
std::string Query(const Settings::AbTest& settings, const Json& baseInfo, bool isUpgradeUser) {
    // Compact writes JSON, which puts a string in quotes; they are stripped to leave the bare
    // country code.
    const std::string country = StringUtils::Replace(Compact(Member(baseInfo, "country")), "\"", "");
    // The order of the pairs is the order in the text that gets signed, and parameters without a
    // value are still sent with an empty one.
    const StringUtils::Pairs parameters = {
        {"gzip", "0"},
        {"pkgname", TextOf(baseInfo, "packageName")},
        {"sid", settings.sid},
        {"cid", settings.cid},
        {"cversion", std::to_string(IntOf(baseInfo, "versionCode"))},
        {"local", StringUtils::ToUpper(country)},
        {"utm_source", ""},
        {"entrance", "1"},
        {"cdays", std::to_string(Store().GetInt(Key::PrefInstallDays))},
        {"isupgrade", isUpgradeUser ? kUpgradingUser : kNewUser},
        {"aid", TextOf(baseInfo, "userId")},
        {"idfa", TextOf(baseInfo, "adId")},
        {"user_from", GameSdkManager::IsOrganicUser(true) ? kOrganicUser : kCampaignUser},
        {"sdk_stat", "0"},
        {"prodkey", settings.prodKey},
        {"campaign", ""},
    };
    return StringUtils::Combine(false, "=", "&", parameters);
}

std::string Signature(std::string_view query, std::string_view accessKey) {
    // The method, the path and the query each end in a line break, the last one included; a change
    // to any of them gives another signature.
    const std::string signedText = fmt::format("GET\n{}\n{}\n", kPath, query);
    return Cipher::BytesToBase64String(Cipher::EncryptHmacSHA256(signedText, accessKey), kUrlSafe);
}

/// Null after any failure.
Json DecodeReply(const HttpRequest& request, std::string_view desKey) {
    if (request.Failed() || request.ResponseCode() != HttpRequest::kOk) return {};
    try {
        // Undoes the layers from the outside in: URL-safe Base64, then DES, then JSON text.
        const Bytes encrypted = Cipher::BytesFromBase64String(request.Text(), kUrlSafe);
        return JsonUtil::Parse(Cipher::GetString(Cipher::DecryptDES(encrypted, desKey)));
    } catch (const std::invalid_argument&) {
        // A malformed reply ends up like a failed request, so the caller has one case to handle
        // instead of two.
        return {};
    }
}

/// Reports the request, and keeps the test group for the records to come. Answers the reply's data.
Json Accept(const Json& reply, const std::string& sid) {
    Log::I("GameSdkManager.AbTestRequest: JSONN=", Compact(reply));
    Protocol104Helper::Protocol104ForRequest(sid, Compact(Member(reply, "status")), "");

    const Json& data = Member(reply, "datas");
    std::string filterId = TextOf(Member(data, "infos"), "filter_id");
    std::string abTestId = TextOf(Member(data, "infos"), "abtest_id");
    // The two ids count only as a pair: a filter id of "7" without a test id is saved as two empty
    // strings.
    if (filterId.empty() || abTestId.empty()) filterId = abTestId = "";
    // Saved before the retention record is sent, so that the new ids are in place by then.
    Protocol104Helper::SaveDataForRetention(sid, filterId, abTestId);
    Protocol104Helper::Protocol104ForRetention();
    return data;
}

}  // namespace

void GameSdkManager::AbTest(bool isUpgradeUser, AbTestCallback callback) {
    // Built only while the member is empty. A later call sends the same text again, whatever it
    // passes for isUpgradeUser.
    if (mDataAbTest.empty()) mDataAbTest = Query(mConfig.abTest, BaseInfo(), isUpgradeUser);
    // The address and the signature must come from the same string, since the server compares
    // them.
    StartRoutine(AbTestRequest(fmt::format("{}{}?{}", mConfig.abTest.server, kPath, mDataAbTest),
                               Signature(mDataAbTest, mConfig.abTest.accessKey), std::move(callback)));
}

// The strings and the callback are taken by value, as the routine outlives the call that started
// it.
Routine GameSdkManager::AbTestRequest(std::string url, std::string signature, AbTestCallback callback) {
    HttpRequest request(std::move(url));
    request.headers = {{"Content-Type", "application/json"}, {"X-Signature", signature}};
    request.timeout = mConfig.mPostDataTimeoutSeconds;
    Log::I("GameSdkManager.AbTestRequest: start... url=", request.url);
    co_await request.Send();
    if (request.Failed()) Log::W("GameSdkManager.AbTestRequest: error=", request.Error());

    const Json reply = DecodeReply(request, mConfig.abTest.desKey);
    // Without a true "success" the reply is neither reported nor saved, and the data stays null.
    const Json data = BoolOf(reply, "success") ? Accept(reply, mConfig.abTest.sid) : Json();
    if (!data.is_null()) Log::I("GameSdkManager.AbTestRequest: datas=", Indented(data));
    // Runs after a failure as well, so a caller waiting for the answer is not left hanging; null
    // tells it that there is none.
    if (callback) callback(data);
}

}  // namespace volleyn::GameSdk
