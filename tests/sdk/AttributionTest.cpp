#include "sdk/SdkTest.h"

namespace volleyn::GameSdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ConversionData, GivesTheUtmTextAndTellsOrganicPlayers) {
    const struct {
        const char* data;
        const char* utm;
        bool isOrganic;
    } kCases[] = {
        {R"({"media_source":"facebook ADS","campaign":"c","adset_name":"s","adgroup":"g","adgroup_name":"x"})",
         "utm_source=fb&utm_medium=banner&utm_campaign=c&ckey_channel=s&tkey_click_id=g", false},
        {R"({"is_fb":true,"media_source":"adwords"})",
         "utm_source=fb&utm_medium=banner&utm_campaign=&ckey_channel=&tkey_click_id=", false},
        {R"({"media_source":"GoogleAdwords_int","campaign":7})",
         "utm_source=adwords&utm_medium=banner&utm_campaign=7&ckey_channel=&tkey_click_id=", false},
        {R"({"media_source":null,"agency":"a"})",
         "utm_source=adwords&utm_medium=banner&utm_campaign=&ckey_channel=&tkey_click_id=", false},
        {R"({"media_source":"m","pid":"p","campaign":"c","transaction_id":"t","channel":"h"})",
         "utm_source=p&utm_medium=banner&utm_campaign=c&tkey_click_id=t&ckey_channel=h", false},
        {R"({"media_source":"google-play"})",
         "utm_source=google-play&utm_medium=banner&utm_campaign=&tkey_click_id=&ckey_channel=", true},
        {R"({"pid":"google-play"})", "utm_source=google-play", true},
        {R"({"pid":"google-play2"})", "utm_source=google-play2", false},
        {R"({"is_fb":false})", "utm_source=", true},
        {"[1]", "utm_source=", true},
        {"not JSON", "utm_source=", true},
        {"", "utm_source=", true},
    };
    for (const auto& [text, utm, isOrganic] : kCases) {
        Json data = JsonUtil::Parse(text);
        EXPECT_EQ(GameSdkManager::getUtmSource(data), utm);
        EXPECT_EQ(GameSdkManager::IsOrganicUser(text), isOrganic) << text;
    }
}

using Attribution = SdkTest;

TEST_F(Attribution, DataWaitsForStartUpAndIsReplacedOnlyByTheFirstCampaign) {
    EXPECT_TRUE(GameSdkManager::Instance().IsOrganicUser(true));
    EXPECT_FALSE(GameSdkManager::IsOrganicUser(false));
    DeliverConversionData("{}");
    EXPECT_THAT(TakePayloads(), IsEmpty());
    StartSdk();
    EXPECT_THAT(TakeFields({"pn", "af"}), ElementsAre("1", "2 {}"));
    EXPECT_TRUE(GameSdkManager::IsOrganicUser(false));

    for (const char* data : {"{}", R"({"pid":"google-play"})", R"({"pid":"first"})", R"({"pid":"second"})", "{}"}) {
        DeliverConversionData(data);
    }
    Deliver("AppsFlyerTrackerCallbacks", "didReceiveConversionDataWithError", "no network");
    EXPECT_THAT(TakeFields({"ga"}), ElementsAre("utm_source=first"));

    Restart();
    EXPECT_FALSE(StartSdk().IsOrganicUser(true));
    EXPECT_THAT(TakeFields({"pn"}), ElementsAre("1"));
}

}  // namespace
}  // namespace volleyn::GameSdk
