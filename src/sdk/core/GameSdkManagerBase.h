#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "sdk/core/Json.h"
#include "sdk/core/Key.h"
#include "sdk/core/Settings.h"

namespace volleyn::GameSdk {

class PostScheduler;

/// The SDK's start-up, which gathers what every record says about the install, and the road from a record to the
/// statistics server. For the main thread only.
class GameSdkManagerBase : public Component {
public:
    /// Hears the payload when the server has confirmed it, and nothing otherwise.
    using PostCallback = std::function<void(const std::optional<std::string>&)>;

    GameSdkManagerBase();
    ~GameSdkManagerBase() override;

    /// Only the first call does anything. Throws when the settings are missing.
    void Init();
    /// Start-up finishes when the advertising id has come or its time is up.
    bool initFinished() const { return mInitFinished; }
    const std::string& androidLibraryRoot() const { return mConfig.mAndroidLibraryRoot; }

    void OnGoogleAdId(const std::string& id);
    void OnGoogleAdIdTimeout();
    void CheckSpecialProtocols();

    // The history of the install: InstallInfo.cpp.
    static void AddUserOpenCount(int count);
    static int GetUserOpenCount();
    static void ResetUserOpenCount();
    /// "1.2.3" gives 1002003.
    static int GetAppVersionCode(std::string_view versionName);
    /// Whether the game was first installed before that version. The first answer for a key and a version stands.
    static bool IsUpgradeUser(std::string_view key, std::string_view baseVersionName, bool hasGameHistory);

    // Posting: Posting.cpp.
    void SchedulePostData(const Record& record);
    /// The encoded payload; empty when it cannot be encrypted.
    std::string JsonToData(const Record& record) const;
    /// Throws when there are more records than the settings allow.
    std::string JsonToData(const std::vector<Record>& records) const;
    std::string EncryptData(const std::string& payload) const;
    /// One try, past the queue. After a network or HTTP error it pauses before it calls back.
    Routine DoPostData(std::string payload, PostCallback callback);
    void PostData(std::string payload, PostCallback callback);
    void LogCurlCommand(const Record& record) const;

protected:
    virtual void OnInit();
    virtual void OnSdkInitFinished() {}

    const Json& BaseInfo() const { return *mBaseInfo; }

    Settings mConfig;

private:
    void Update() override;
    void OnDestroy() override;

    static void CheckInstallInfo();
    void GetBaseInfo();
    void GetAdId();
    void SetAdId(const std::string& id);
    void CheckSdkInitFinished();
    void InitAppsFlyer();

    bool mInitStarted = false;
    bool mInitFinished = false;
    bool DidInitGoogleAdId = false;
    std::string mGoogleId = Key::AdIdUnavailable;
    std::unique_ptr<Json> mBaseInfo;
    std::unique_ptr<PostScheduler> mScheduler;
};

}  // namespace volleyn::GameSdk
