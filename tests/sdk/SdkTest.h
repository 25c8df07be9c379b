#pragma once

#include <nlohmann/json.hpp>

#include "loopback/LoopbackServer.h"
#include "sdk/core/GameSdkManager.h"
#include "support/AppTest.h"

namespace volleyn::GameSdk {

using Texts = std::vector<std::string>;

/// A test of the SDK on a scripted phone, with a statistics server on loopback that confirms every record.
/// The SDK has not been started, and its start-up waits for the advertising id as long as any test lasts.
class SdkTest : public AppTest {
protected:
    static constexpr char kRecordKey[] = "rec0rdKy";
    static constexpr char kReplyKey[] = "rep1yKey";
    static inline const LoopbackServer::Reply kConfirmation{.body = R"({"sc":"SUCCESS"})"};

    SdkTest();

    /// Changes these of the settings, for the next launch.
    void Configure(const Json& changes);
    void UseServer(LoopbackServer& statistics, bool isEncrypted);

    /// Starts the SDK and has the phone answer with its advertising id.
    GameSdkManager& StartSdk();
    void Deliver(const std::string& object, const std::string& message, const std::string& text);
    void DeliverConversionData(const std::string& data);
    static void SendOperation(const std::string& code);

    /// Waits until everything that is queued has been confirmed. Answers the payloads that have arrived since the
    /// last time, decrypted.
    Texts TakePayloads();
    /// The same, with each record reduced to the values of these fields, joined by spaces.
    Texts TakeFields(const Texts& keys);
    std::string Decoded(const std::string& payload) const;

    LoopbackServer server;

private:
    Json config;
    bool encrypts = false;
    std::size_t payloadsTaken = 0;
};

}  // namespace volleyn::GameSdk
