#include "sdk/SdkTest.h"
#include "sdk/records/Protocol104Helper.h"

namespace volleyn::GameSdk {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

class RecordTexts : public SdkTest, public testing::WithParamInterface<bool> {};

TEST_P(RecordTexts, AllFiveArriveWithTheirFieldsInOrder) {
    UseServer(server, GetParam());
    GameSdkManager& sdk = StartSdk();
    DeliverConversionData(R"({"media_source":"adwords","campaign":"früh"})");
    sdk.Protocol103(Protocol103Params()
                        .SetOpCode("a")
                        .SetStatisticsObject("b")
                        .SetPosition("c")
                        .SetEntrance("d")
                        .SetOpResult("e")
                        .SetTab("f")
                        .SetMark("g")
                        .SetRelevanceObject("h\n"));
    Protocol104Helper::Protocol104ForRequest("sid", "200", "none");
    sdk.Protocol105(Protocol105Params()
                        .SetAdIdFor105Protocol("a")
                        .SetAdId2For105Protocol("b")
                        .SetPosition("c")
                        .SetStatisticsEvent("d")
                        .SetEventResult("e")
                        .SetAdSource(5)
                        .SetThirdPartyId("f"));

    const std::string who = R"("pi":"com.example.game","ui":"user-1","ai":"ad-1",)";
    const std::string when = R"("ct":"2026-03-10 20:00:00")";
    const std::string event = when + "," + who + R"("at":"1","sm":"de","vc":"42","vn":"4.2","ch":1,)";
    EXPECT_THAT(
        TakePayloads(),
        ElementsAre(
            R"([{"pn":1,"at":"1","uo":1,"ch":1,)" + who + R"("os":"android-12","rm":null,"md":"Pebble","mp":2,)" +
                R"("sm":"de","la":"fr","vc":"42","vn":"4.2",)" + when + "}]",
            R"([{"pn":2,"ch":1,)" + who + R"("sm":"de","vc":"42","vn":"4.2",)" + when +
                R"(,"ga":"utm_source=adwords&utm_medium=banner&utm_campaign=früh&ckey_channel=&tkey_click_id=",)" +
                R"("aa":"null","re":null,"af":"{\"media_source\":\"adwords\",\"campaign\":\"früh\"}"}])",
            R"([{"pn":4,)" + event + R"("op":"a","oj":"b","ac":"c","et":"d","sr":"e","tb":"f","mk":"g","ob":"h\n"}])",
            R"([{"pn":6,)" + event +
                R"("op":"ab_request","oj":"","ac":"","et":"sid","sr":"1","tb":"","mk":"none","ob":"200"}])",
            R"([{"pn":3,)" + event + R"("ap":"a","ad":"b","ac":"c","se":"d","sr":"e","sa":5,"pt":"f"}])"));

    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_THAT(request.path, MatchesRegex("/stats(/e)?/game/t0ken/17731440[0-9]{5}"));
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
}

INSTANTIATE_TEST_SUITE_P(PlainAndEncrypted, RecordTexts, testing::Bool());

using Records = SdkTest;

TEST_F(Records, AreEncryptedAsOpenSslDoesIt) {
    UseServer(server, true);
    EXPECT_EQ(StartSdk().JsonToData(Record{{"b", 1}, {"a", nullptr}}), "CqmXYBmnnuQqV3e22veQDmAhtlLoqt3S");
}

TEST_F(Records, SeveralShareAPayloadUpToTheLimit) {
    std::vector<Record> records = {{{"a", 1}}, {{"b", 2}}};
    EXPECT_EQ(StartSdk().JsonToData(records), "[{\"a\":1},\n{\"b\":2}]");
    records.emplace_back();
    EXPECT_THAT([&] { StartSdk().JsonToData(records); },
                testing::ThrowsMessage<std::length_error>("Too much data: count=3, the limit is 2"));
}

TEST_F(Records, OneThatCannotBeEncryptedDoesNotBlockTheQueue) {
    UseServer(server, true);
    Configure({{"key", "short"}});
    StartSdk();
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("a record is dropped")));

    Configure({{"key", kRecordKey}});
    Restart();
    EXPECT_EQ(Store().GetInt("game_sdk_scheduled_count"), 0);
    StartSdk();
    EXPECT_THAT(TakeFields({"pn"}), ElementsAre("1"));
}

TEST_F(Records, DeviceAndRetentionAreRepeatedAfterEightHours) {
    Protocol104Helper::SaveDataForRetention("sid", "filter", "group");
    GameSdkManager::AddUserOpenCount(2);
    StartSdk();
    const auto sentAfter = [&](Ticks pause) {
        Time().Shift(pause);
        RunSeconds(60);
        return TakeFields({"at", "op", "uo"});
    };
    const Texts both = {"group ab_retention", "group  3"};
    EXPECT_EQ(sentAfter(0h), both);
    EXPECT_EQ(GameSdkManager::GetUserOpenCount(), 0);
    EXPECT_THAT(sentAfter(7h + 55min), IsEmpty());
    EXPECT_EQ(sentAfter(5min), both);
    EXPECT_THAT(sentAfter(-24h), IsEmpty());
    EXPECT_THAT(sentAfter(24h), IsEmpty());
    EXPECT_EQ(sentAfter(8h), both);
}

}  // namespace
}  // namespace volleyn::GameSdk
