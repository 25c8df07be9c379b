/*
 * Fetches a configuration from a local test server and follows it through the saved file, the
 * stored time and later restarts. Fetch turns the callback into a plain result and notes whether
 * it came at once, which tells a cached answer from one that had to wait.
 */
#include <nlohmann/json.hpp>

#include "framework/ContentTest.h"
#include "framework/content/ServerConfigManager.h"
#include "support/Throws.h"

namespace volleyn {
namespace {

using namespace testing;
using namespace std::chrono_literals;

struct ThreadedServerConfig : ContentTest {
    /// The value that comes back, as text.
    std::string Fetch(bool force = false) {
        // Empty means that no answer has come yet. That is unambiguous, since even a JSON null is
        // dumped as the text "null".
        std::string result;
        ServerConfigManager::Instance().FetchConfig(
            "levels", [&](auto&, auto&, const nlohmann::json& value) { result = value.dump(); }, force);
        answeredAtOnce = !result.empty();
        EXPECT_TRUE(WaitUntil([&] { return !result.empty(); }));
        return result;
    }

    bool answeredAtOnce = false;
};

TEST_F(ThreadedServerConfig, IsFetchedOnceADay) {
    server.Answer(kApi, {.body = R"({"code": 0, "value": 1})"});
    const DateTime asked = Time().LocalNow();
    EXPECT_EQ(Fetch(), "1");
    EXPECT_EQ(server.Requests().at(0).query,
              "product_id=1719&config_name=levels&client=" +
                  Cipher::ToBase64String(R"({"lang":"en", "country":"US", "channel":"200", "cversion_number":"1"})"));
    EXPECT_EQ(ReadFile(PersistentDataFolder() / "ServerConfigs/levels"), R"({"code": 0, "value": 1})");
    EXPECT_EQ(Store().GetString("server_config_save_time_levels"), std::to_string(ToTicks(asked)));

    server.Answer(kApi, {.body = R"({"value": 2})"});
    // After 22 hours the saved value still answers at once. Another 4 hours make 26, and the
    // second request goes out.
    Restart(22h);
    EXPECT_EQ(Fetch(), "1");
    EXPECT_TRUE(answeredAtOnce);
    Restart(4h);
    EXPECT_EQ(Fetch(), "2");
    EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST_F(ThreadedServerConfig, AStaleCacheStandsInUnlessTheFetchIsForced) {
    EXPECT_EQ(Fetch(), "null");
    server.Answer(kApi, {.body = R"({"value": 1})"});
    Fetch();
    // Overwrites the saved time so that the cache counts as out of date.
    Store().SetString("server_config_save_time_levels", "9000000000000000000");
    // Each round expects the 1 again, so a bad reply must not replace the saved file. A forced
    // fetch does not fall back on it and yields null.
    for (const char* reply : {"<html>", "[1]", R"({"error": 1})"}) {
        server.Answer(kApi, {.body = reply});
        EXPECT_EQ(Fetch(), "1");
        EXPECT_FALSE(answeredAtOnce);
        EXPECT_EQ(Fetch(true), "null");
    }
}

TEST_F(ThreadedServerConfig, NeedsAFilesName) {
    EXPECT_EQ(ErrorOf([] { ServerConfigManager::Instance().FetchConfig("", {}); }), "config name is null.");
    // The name also becomes a file name below ServerConfigs, so one that leads out of that folder
    // is refused.
    EXPECT_THROW(ServerConfigManager::Instance().FetchConfig("../store.sqlite", {}), std::invalid_argument);
}

}  // namespace
}  // namespace volleyn
