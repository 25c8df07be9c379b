#pragma once

#include <vector>

#include "sdk/Action.h"
#include "sdk/core/GameSdkManagerBase.h"
#include "sdk/records/ProtocolParams.h"

namespace volleyn::GameSdk {

/// The publishing SDK. It lies idle, and sends nothing anywhere, until somebody asks for its instance.
class GameSdkManager : public GameSdkManagerBase {
public:
    /// Hears the reply's "datas", or null after any failure.
    using AbTestCallback = std::function<void(const Json&)>;

    /// The first call starts the SDK.
    static GameSdkManager& Instance();

    GameSdkManager();
    ~GameSdkManager() override;

    /// Runs once, when start-up has finished: at once if it already has.
    void AddInitFinishedListener(Action listener);

    // The statistics records: records/Protocols.cpp.
    /// The device. Only its time changes in the course of a run.
    void Protocol19();
    /// Where the install came from.
    void Protocol45(const std::string& conversionData);
    /// Something that the player did.
    void Protocol103(const OperationParams& params);
    /// A step of an A/B test.
    void Protocol104(const OperationParams& params);
    /// Something that became of an advert.
    void Protocol105(const Protocol105Params& params);

    // Install attribution: ConversionData.cpp. An organic player is one whom no campaign has brought.
    static bool DidReceiveAppsFlyerData();
    /// The first data is kept until better comes: only a campaign replaces an organic install.
    static bool ShouldUseThisConversionData(std::string_view conversionData);
    static bool IsOrganicUser(bool whenUnknown);
    static bool IsOrganicUser(std::string_view conversionData);
    static bool IsOrganicUser(const char* conversionData) { return IsOrganicUser(std::string_view(conversionData)); }
    /// May fill in the data's agency.
    static std::string getUtmSource(Json& conversionData);
    static std::string getConversionField(const Json& conversionData, const char* key, const char* fallback = nullptr);

    // A/B tests: abtest/AbTest.cpp.
    /// Asks which test group this install is in. Every request of a run repeats the first one's query.
    void AbTest(bool isUpgradeUser, AbTestCallback callback);
    Routine AbTestRequest(std::string url, std::string signature, AbTestCallback callback);

private:
    void OnSdkInitFinished() override;

    std::vector<Action> mOnInitFinishedListener;
    std::unique_ptr<Record> mData19;
    /// The query of the A/B requests.
    std::string mDataAbTest;
};

}  // namespace volleyn::GameSdk
