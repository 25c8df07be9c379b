/*
 * Turns records into request bodies and sends them. SchedulePostData encodes a record and gives it
 * to the scheduler, which calls PostData when its turn comes. PostData starts DoPostData as a
 * routine, and the callback tells the scheduler whether the head of its queue may go. A body is a
 * JSON array even for a single record, and becomes base64 text when the settings ask for
 * encryption.
 */
#include <nlohmann/json.hpp>

#include "core/crypto/Cipher.h"
#include "core/logging/Log.h"
#include "core/time/TimeUtils.h"
#include "core/util/StringUtils.h"
#include "platform/net/HttpRequest.h"
#include "sdk/core/GameSdkManagerBase.h"
#include "sdk/core/PostScheduler.h"

namespace volleyn::GameSdk {
namespace {

constexpr float kPauseAfterError = 10;
constexpr std::string_view kCurlCommand =
    "curl '{server}{timestamp}' -X POST -H 'Content-Type:application/json' -d '{data}' -v";

// The HTTP status alone is not enough: the reply must also carry the success word.
bool IsConfirmed(const HttpRequest& request) {
    return request.ResponseCode() == HttpRequest::kOk &&
           TextOf(JsonUtil::Parse(request.Text()), Key::ResponseResult) == Key::ResponseResultSuccess;
}

/// Fit to stand between single quotes in a shell.
std::string ShellEscaped(std::string_view text) {
    // The first quote closes the shell string, the escaped one adds a literal quote and the last
    // reopens the string, so it's becomes it'\''s.
    return StringUtils::Replace(text, "'", R"('\'')");
}

}  // namespace

void GameSdkManagerBase::SchedulePostData(const Record& record) {
    std::string payload = JsonToData(record);
    // No server would confirm an empty payload, and every later record would wait behind it.
    if (payload.empty()) return Console::Warning("a record is dropped: the setting \"key\" is not a usable DES key");
    mScheduler->SchedulePostData(std::move(payload));
}

std::string GameSdkManagerBase::JsonToData(const Record& record) const {
    return EncryptData("[" + Compact(record) + "]");
}

std::string GameSdkManagerBase::JsonToData(const std::vector<Record>& records) const {
    // An unset limit reads as 0 and turns away every list but an empty one.
    if (std::ssize(records) > mConfig.mMultipleDataLimit) {
        throw std::length_error(
            fmt::format("Too much data: count={}, the limit is {}", records.size(), mConfig.mMultipleDataLimit));
    }
    std::string joined;
    // The text is empty only before the first record, so separators fall between records: two give
    // [a,\nb].
    for (const Record& record : records) joined.append(joined.empty() ? "" : ",\n").append(Compact(record));
    return EncryptData("[" + joined + "]");
}

std::string GameSdkManagerBase::EncryptData(const std::string& payload) const {
    if (mConfig.mShowGameSdkUnencryptedData) Log::I("unencrypted data=  ", payload);
    // Plain payloads end with "]", which the queue file relies on to recognise a whole line.
    if (!mConfig.EncryptsRecords()) return payload;
    return Cipher::BytesToBase64String(Cipher::EncryptDES(payload, mConfig.mDesKey));
}

void GameSdkManagerBase::PostData(std::string payload, PostCallback callback) {
    StartRoutine(DoPostData(std::move(payload), std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine GameSdkManagerBase::DoPostData(std::string payload, PostCallback callback) {
    // The time is read anew for each try, so a repeated payload goes to a different address.
    HttpRequest request(mConfig.mServerPath + std::to_string(TimeUtils::GetTimestamp()));
    // Copied, because the payload is still needed for the callback.
    request.body = payload;
    request.headers = {{"Content-Type", "application/json"}};
    request.timeout = mConfig.mPostDataTimeoutSeconds;
    Log::I("GameSdkManagerBase.DoPostData start... url=", request.url, " data=", payload);
    co_await request.Send();

    const bool isConfirmed = !request.Failed() && IsConfirmed(request);
    if (request.Failed()) {
        Log::W("GameSdkManagerBase.DoPostData: error, ", request.Error());
        // The scheduler posts nothing else until the callback has run, so this pause also spaces
        // out its retries.
        co_await Seconds{kPauseAfterError};
    } else {
        Log::I("GameSdkManagerBase.DoPostData: responseCode=", request.ResponseCode(), " text=", request.Text(),
               " success=", isConfirmed);
    }
    if (callback) callback(isConfirmed ? std::optional(std::move(payload)) : std::nullopt);
}

void GameSdkManagerBase::LogCurlCommand(const Record& record) const {
    // Encodes the record as a real post would, so the command carries the same body.
    Log::I("curl command:\n",
           StringUtils::ReplaceByDict(kCurlCommand, {{"server", ShellEscaped(mConfig.mServerPath)},
                                                     {"timestamp", std::to_string(TimeUtils::GetTimestamp())},
                                                     {"data", ShellEscaped(JsonToData(record))}}));
}

}  // namespace volleyn::GameSdk
