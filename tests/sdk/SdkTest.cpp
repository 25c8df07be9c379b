#include "sdk/SdkTest.h"

#include "core/crypto/Cipher.h"
#include "core/util/StringUtils.h"

namespace volleyn::GameSdk {

SdkTest::SdkTest() {
    host->device.platform = PlatformKind::Android;
    host->Answer("getBaseInfos", std::string(R"({"packageName": "com.example.game", "userId": "user-1",
        "osVersion": "12", "phoneModel": "Pebble", "phoneOrTablet": 2, "country": "de", "language": "fr",
        "versionCode": "42", "versionName": "4.2"})"));
    Configure({{"project", "game"},
               {"token", "t0ken"},
               {"key", kRecordKey},
               {"postTimeout", 30},
               {"googleAdIdTimeout", 1'000'000},
               {"multipleDataLimit", 2},
               {"androidLibraryRoot", "com.example.lib"},
               {"appsflyerDevKey", "devKey"},
               {"appsflyerDebug", true},
               {"abtestServer", server.Url()},
               {"abtestSid", "77"},
               {"abtestCid", "12"},
               {"abtestProdKey", "prod"},
               {"abtestAccessKey", "access"},
               {"abtestDesKey", kReplyKey}});
    UseServer(server, false);
}

void SdkTest::Configure(const Json& changes) {
    config.update(changes);
    Overlay("config.json", config.dump());
}

void SdkTest::UseServer(LoopbackServer& statistics, bool isEncrypted) {
    encrypts = isEncrypted;
    statistics.Answer("/stats", kConfirmation);
    Configure({{"server", statistics.Url(isEncrypted ? "/stats/e" : "/stats")}});
}

GameSdkManager& SdkTest::StartSdk() {
    GameSdkManager& sdk = GameSdkManager::Instance();
    Deliver("GameSdkManager", "OnGoogleAdId", "ad-1");
    return sdk;
}

void SdkTest::Deliver(const std::string& object, const std::string& message, const std::string& text) {
    host->Post(object, message, text);
    RunFrames();
}

void SdkTest::DeliverConversionData(const std::string& data) {
    Deliver("AppsFlyerTrackerCallbacks", "didReceiveConversionData", data);
}

void SdkTest::SendOperation(const std::string& code) {
    GameSdkManager::Instance().Protocol103(Protocol103Params().SetOpCode(code));
}

// The queue keeps its order, so it is empty once a last record of our own has been confirmed.
Texts SdkTest::TakePayloads() {
    RunFrames();
    SendOperation("end of the queue");
    Texts payloads;
    EXPECT_TRUE(WaitUntil([&] {
        const auto requests = server.Requests("/stats");
        while (payloadsTaken < requests.size()) payloads.push_back(Decoded(requests[payloadsTaken++].body));
        return !payloads.empty() && payloads.back().find("end of the queue") != std::string::npos &&
               Store().GetInt(Key::PrefPostedCount) == Store().GetInt(Key::PrefScheduledCount);
    }));
    if (!payloads.empty()) payloads.pop_back();
    return payloads;
}

Texts SdkTest::TakeFields(const Texts& keys) {
    Texts records;
    for (const std::string& payload : TakePayloads()) {
        std::string values;
        for (const std::string& key : keys) values += GameSdk::TextOf(Json::parse(payload).at(0), key) + " ";
        records.emplace_back(StringUtils::Trim(values));
    }
    return records;
}

std::string SdkTest::Decoded(const std::string& payload) const {
    return encrypts ? Cipher::DecryptDES(Cipher::BytesFromBase64String(payload), kRecordKey) : payload;
}

}  // namespace volleyn::GameSdk
