/*
 * Checks how the SDK asks a server for the player's test group. The first three tests go through
 * Ask, which sets the loopback server's reply, sends the request and waits for the callback; the
 * group's ids then have to appear in the store and in the statistics records. Good replies are
 * encrypted and put into Base64 before they are served. The last test does the same in a child
 * process, driven line by line.
 */
#include "core/crypto/Cipher.h"
#include "sdk/SdkTest.h"
#include "support/ChildProcess.h"
#include "support/Fixtures.h"

namespace volleyn::GameSdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Reply = LoopbackServer::Reply;

class AbTests : public SdkTest {
protected:
    static constexpr char kGroup[] = R"({"success":true,"status":200,
                                         "datas":{"infos":{"filter_id":5,"abtest_id":"g9"},"cfgs":[1]}})";

    static std::string Sealed(std::string_view reply, std::string_view key = kReplyKey) {
        return Cipher::BytesToBase64String(Cipher::EncryptDES(reply, key), true);
    }

    Json Ask(const Reply& reply, bool isUpgradeUser = true) {
        server.Answer("/cfg", reply);
        // An optional keeps a null answer, which means failure, apart from no answer at all;
        // value() throws if none came.
        std::optional<Json> data;
        GameSdkManager::Instance().AbTest(isUpgradeUser, [&](const Json& received) { data.emplace(received); });
        EXPECT_TRUE(WaitUntil([&] { return data.has_value(); }));
        return data.value();
    }

    static Texts StoredIds() {
        return {Store().GetString("protocol104_sid"), Store().GetString("protocol104_filterId"),
                Store().GetString("protocol104_abtestId")};
    }
};

TEST_F(AbTests, TheRequestIsSignedAndStaysTheSameForTheRun) {
    StartSdk();
    Ask({.status = 404});
    DeliverConversionData(R"({"pid":"campaign"})");
    // The flag is now false and a campaign has come in, yet the query must stay as first built:
    // isupgrade=1 and an empty campaign. It changes only after the restart, to isupgrade=2.
    Ask({.status = 404}, false);
    ASSERT_EQ(server.Requests("/cfg").size(), 2u);
    for (const auto& request : server.Requests("/cfg")) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.query,
                  "gzip=0&pkgname=com.example.game&sid=77&cid=12&cversion=42&local=DE&utm_source=&entrance=1&cdays=1"
                  "&isupgrade=1&aid=user-1&idfa=ad-1&user_from=-1&sdk_stat=0&prodkey=prod&campaign=");
        EXPECT_EQ(request.headers.at("X-Signature"), "8XXmqxqSMIdInPtXDKtSlGq5GpY4fpG8u64-tctquvw");  // By OpenSSL.
        EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    }

    Restart();
    Ask({.status = 404}, false);
    EXPECT_THAT(server.Requests("/cfg").back().query, HasSubstr("isupgrade=2&aid=user-1&idfa=unavailable&user_from=9"));
}

TEST_F(AbTests, TheGroupIsStoredReportedAndCarriedByLaterRecords) {
    StartSdk();
    TakePayloads();
    EXPECT_EQ(Ask({.body = Sealed(kGroup)}), Json::parse(kGroup)["datas"]);
    EXPECT_THAT(StoredIds(), ElementsAre("77", "5", "g9"));
    EXPECT_THAT(TakeFields({"at", "op", "et", "ob", "ac", "tb"}),
                ElementsAre("1 ab_request 77 200", "g9 ab_retention 77  5 g9"));

    // The reply lacks a filter_id and has a text for its status. Neither its g1 nor the earlier 5
    // and g9 may remain stored, and the status is reported with its quotes.
    Ask({.body = Sealed(R"({"success":true,"status":"ok","datas":{"infos":{"abtest_id":"g1"}}})")});
    EXPECT_THAT(StoredIds(), ElementsAre("77", "", ""));
    EXPECT_THAT(TakeFields({"op", "ob"}), ElementsAre("ab_request \"ok\""));
}

TEST_F(AbTests, EveryFailureCallsBackWithNullAndLeavesNoTrace) {
    StartSdk();
    // Each row breaks one step: the HTTP status, a body cut after 8 bytes, the Base64, the key,
    // the JSON or the success flag. The status of 202 fails as well, although its body is sound.
    const Reply kFailures[] = {
        {.status = 500, .body = Sealed(kGroup)},
        {.status = 202, .body = Sealed(kGroup)},
        {.body = Sealed(kGroup), .cutAfter = 8},
        {.body = ""},
        {.body = "AAAAA"},
        {.body = "<html>!!"},
        {.body = Sealed(kGroup, "otherKey")},
        {.body = Sealed("not JSON")},
        {.body = Sealed(R"({"success":false,"datas":{}})")},
    };
    for (const Reply& failure : kFailures) EXPECT_EQ(Ask(failure), Json()) << failure.body;
    EXPECT_THAT(StoredIds(), ElementsAre("", "", ""));
    EXPECT_THAT(TakeFields({"pn"}), ElementsAre("1"));
}

/// The driver's commands, in a game of its own on the same data.
class DrivenSdk : public AbTests {
protected:
    void SetUp() override {}

    Json Do(ChildProcess& game, const std::string& line) {
        game.WriteLine(line);
        const Json answer = Json::parse(game.ReadLine().value_or("null"));
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
        return answer;
    }
};

TEST_F(DrivenSdk, StartsTheSdkHandsOnMessagesAndAsksForTheGroup) {
    server.Answer("/cfg", {.body = Sealed(kGroup)});
    ChildProcess game(
        CommandFor("volleyn-drive", {"--data-dir", options.dataFolder, "--overlay", options.overlayFolder}));
    Do(game, "sdk start");
    // The two spaces after pid must reach the record unchanged, so the message is passed on as
    // text and not rebuilt from JSON.
    Do(game, R"(message AppsFlyerTrackerCallbacks didReceiveConversionData {"pid":  "a b"})");
    Do(game, "sdk operation played");
    EXPECT_EQ(Do(game, "sdk abtest")["data"], Json::parse(kGroup)["datas"]);

    constexpr std::size_t kRecords = 5;
    // Records arrive while the child's own time runs, so it is told to wait in steps of 0.1, at
    // most 100 times.
    for (int waits = 0; server.Requests("/stats").size() < kRecords && waits < 100; ++waits) Do(game, "wait 0.1");
    Texts records;
    for (const auto& request : server.Requests("/stats")) {
        const Json record = Json::parse(request.body).at(0);
        records.push_back(
            fmt::format("{} {}{}", IntOf(record, "pn"), GameSdk::TextOf(record, "op"), GameSdk::TextOf(record, "af")));
    }
    EXPECT_THAT(records, ElementsAre("1 ", R"(2 {"pid":  "a b"})", "4 played", "6 ab_request", "6 ab_retention"));
}

}  // namespace
}  // namespace volleyn::GameSdk
