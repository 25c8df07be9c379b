/*
 * Fetches named JSON configurations and keeps the last good text of each on disk, with the time of
 * its request in GameData. FetchConfig answers from that copy while it is fresh, and otherwise
 * downloads, saves and answers. When a download brings no usable value, the old copy serves once
 * more. The callback gets the name, the raw text and the parsed value, and a null value means that
 * there is no configuration.
 */
#include "framework/content/ServerConfigManager.h"

#include <nlohmann/json.hpp>

#include "core/crypto/Cipher.h"
#include "core/tasks/TextDownloader.h"
#include "core/time/DateTimeManager.h"
#include "core/util/Deployment.h"
#include "core/util/FileUtils.h"
#include "core/util/GameData.h"
#include "core/util/JsonUtil.h"
#include "core/util/StringUtils.h"
#include "platform/base/Console.h"
#include "platform/storage/Files.h"

namespace volleyn {
namespace {

/// The setting that holds the address.
constexpr char SERVER[] = "configServer";
constexpr char API[] = "/api/v1/configurations?";
constexpr int PRODUCT_ID = 1719;
constexpr char KEY_SAVE_TIME_PREFIX[] = "server_config_save_time_";
constexpr char SAVE_DIRECTORY[] = "ServerConfigs";
constexpr float EXPRIED_DAYS = 1;
constexpr char JSON_ROOT_NAME[] = "value";

Static<std::filesystem::path> sSaveDirectory{[] { return PersistentDataFolder() / SAVE_DIRECTORY; }};

std::filesystem::path CacheFile(const std::string& name) {
    // Both refusals are exceptions and reach the caller of FetchConfig before anything is
    // downloaded.
    if (name.empty()) throw std::invalid_argument("config name is null.");
    if (!FileUtils::StaysInFolder(name)) throw std::invalid_argument("config name is no file name: " + name);
    return sSaveDirectory.Value() / name;
}

DateTime SaveTime(const std::string& name) {
    try {
        return DateTimeManager::FromTickString(GameData::Instance().GetString(KEY_SAVE_TIME_PREFIX + name));
    } catch (const std::out_of_range&) {
        // A stored time that is out of range becomes the zero time instead of making the fetch
        // fail.
        return DateTimeManager::ZERO_TIME;
    }
}

void SaveCache(const std::string& name, std::string_view text, DateTime requestTime) {
    try {
        // The text goes first: if writing it throws, the old copy keeps its old time and is not
        // taken for a fresh one. A disk failure costs only the copy, as the caller still gets the
        // downloaded value.
        WriteFileAtomically(CacheFile(name), text);
        GameData::Instance().SetLong(KEY_SAVE_TIME_PREFIX + name, ToTicks(requestTime));
    } catch (const std::system_error& error) {
        Console::Warning("{}", error.what());
    }
}

}  // namespace

ServerConfigManager& ServerConfigManager::Instance() {
    static Static<ServerConfigManager> sInstance;
    return sInstance;
}

nlohmann::json ServerConfigManager::ParseText(std::string_view text) {
    // For {"value": {"bundles": []}} the result is {"bundles": []}. Callers never see the outer
    // object, except in the raw text.
    return JsonUtil::Member(JsonUtil::Parse(text), JSON_ROOT_NAME);
}

void ServerConfigManager::FetchConfig(const std::string& configName, OnFetched onFetched, bool forceExpired) {
    // Taken before the download, so the copy's age counts from the request and not from the
    // answer.
    const DateTime now = Time().LocalNow();
    // The saved time alone is not enough, since the file may have been deleted while GameData
    // still has its time.
    const bool isFresh = FileUtils::IsFile(CacheFile(configName)) &&
                         !DateTimeManager::IsExpired(SaveTime(configName), now, EXPRIED_DAYS);
    // The callback runs before this call returns, so callers must be ready for an answer at once.
    if (isFresh && !forceExpired) return FetchCachedConfig(configName, onFetched);

    TextDownloader::DownloadText(UrlOf(configName), [=, this](const Text& text) {
        const nlohmann::json value = ParseText(text.value_or(""));
        if (!value.is_null()) {
            SaveCache(configName, *text, now);
        } else if (!forceExpired && FileUtils::IsFile(CacheFile(configName))) {
            // An expired copy is better than none. With forceExpired the caller wants the server's
            // word, and gets the failure below instead.
            return FetchCachedConfig(configName, onFetched);
        }
        // The callback may be empty here, for a caller that only wants the copy on disk renewed.
        if (onFetched) onFetched(configName, text, value);
    });
}

void ServerConfigManager::FetchCachedConfig(const std::string& configName, const OnFetched& onFetched) {
    if (!onFetched) return;
    // CacheFile throws for an empty name, so that case is answered as a missing text.
    const Text text = configName.empty() ? Text() : ReadFile(CacheFile(configName));
    onFetched(configName, text, ParseText(text.value_or("")));
}

std::string ServerConfigManager::UrlOf(const std::string& configName) const {
    const std::string client = StringUtils::Combine(
        true, ":", ", ",
        {{"lang", mLanguage}, {"country", mCountry}, {"channel", mChannel}, {"cversion_number", mCVersionNumer}});
    // Base64 keeps the braces, commas and spaces of the client text out of the address.
    return fmt::format("{}{}product_id={}&config_name={}&client={}", Deployment::Setting(SERVER), API, PRODUCT_ID,
                       configName, Cipher::ToBase64String("{" + client + "}"));
}

}  // namespace volleyn
