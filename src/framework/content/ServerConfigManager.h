#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace volleyn {

/// Fetches named configurations from our server, once a day each, and keeps the last good reply in a file.
class ServerConfigManager {
public:
    using Text = std::optional<std::string>;
    /// Gets the whole reply, and its member "value": a null node when there is no configuration to be had.
    using OnFetched = std::function<void(const std::string& configName, const Text& text, const nlohmann::json& value)>;

    static ServerConfigManager& Instance();
    static nlohmann::json ParseText(std::string_view text);

    /// Answers at once from a fresh cache, and otherwise later from the server. When the server fails, a stale cache
    /// answers, unless the fetch was forced. Throws for a name that is empty or cannot be a file's.
    void FetchConfig(const std::string& configName, OnFetched onFetched, bool forceExpired = false);
    /// Answers at once, however old the cache is.
    void FetchCachedConfig(const std::string& configName, const OnFetched& onFetched);

private:
    std::string UrlOf(const std::string& configName) const;

    // How this client describes itself.
    std::string mLanguage = "en";
    std::string mCountry = "US";
    std::string mChannel = "200";
    std::string mCVersionNumer = "1";
};

}  // namespace volleyn
