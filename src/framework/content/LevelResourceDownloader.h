#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/content/BundleManager.h"
#include "framework/content/BundleManifestLoader.h"
#include "platform/scene/Component.h"

namespace volleyn {

/// Keeps the bundles that a server configuration lists up to date, and hands their manifests to its subclass, which
/// makes levels of them. The replacement for a bundle that may be in use is staged, and put in place at a later start.
class LevelResourceDownloader : public Component {
public:
    static constexpr char NewBundlePrefix[] = "[tmp]";
    static constexpr int BundleDownloadTimeoutSeconds = 100;
    static constexpr int BundleDownloadRetryCount = 3;
    static inline Static<bool> Dbg;

    ~LevelResourceDownloader() override;

    /// Hands over what is on the device, and then fetches what is not.
    void FetchServerConfig(const std::string& serverConfigName);

protected:
    /// Gets the configuration's array of bundles, and answers the array to work through.
    virtual nlohmann::json ReorderLevelConfigs(nlohmann::json bundles);
    /// Hears of each manifest once.
    virtual void AddLevelItems(std::vector<BundleManifestItem> items) = 0;
    /// Asked when a bundle's replacement has arrived. True has the replacement handed over at once, under its staged
    /// name.
    virtual bool RemoveLevels(const std::string& /*manifestName*/) { return false; }

    /// The manifests' folder; when it is empty, one in the data folder is taken.
    std::filesystem::path mManifestPath;
    std::set<std::string> mDownloadedManifests;

private:
    using Entries = std::vector<BundleResourceBase>;

    void Run(Routine routine);
    void AskForConfig(const std::string& name);
    Routine RetryConfig(std::string name);
    /// The entries that are safe to use; nothing when the value lists no bundles.
    std::optional<Entries> AcceptConfig(const nlohmann::json& value);

    Routine LoadExistingManifests(Entries entries);
    bool LoadExisting(const BundleResourceBase& entry);
    bool MoveStagedIntoPlace(const BundleResourceBase& entry);

    Routine DownloadBundles(Entries entries);
    Routine UpdateBundle(BundleResourceBase entry, bool& success);

    std::filesystem::path ManifestFile(const std::string& name);
    void SaveManifest(const AssetBundle& bundle, const std::string& name, std::string_view md5);
    void LoadLevelsFromManifest(const std::string& name, std::string_view md5);

    std::set<std::string> mExpiredManifests;
    bool mHasConfig = false;
    int mFetchConfigRetryCount = 0;
    std::vector<RoutineHandle> routines;
};

}  // namespace volleyn
