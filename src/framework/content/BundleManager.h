#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/resources/AssetBundle.h"
#include "platform/scene/Routine.h"

namespace volleyn {

enum class BundleResourceLocation {
    /// Downloaded into the data folder.
    Remote = 1,
    /// Shipped with the game.
    Local = 2,
};

struct BundleResourceBase {
    std::string name;
    std::string url;
    /// Of the file; empty when it is not to be checked.
    std::string md5;
    BundleResourceLocation location = BundleResourceLocation::Local;
};

/// Finds, downloads and opens bundles, and shares each among its users: whoever receives a bundle holds it open
/// until they call UnloadBundle.
class BundleManager {
public:
    /// Gets the bundle, or null.
    using Callback = std::function<void(const Asset<AssetBundle>&)>;

    BundleManager();

    static BundleManager& Instance();

    // A path is empty for an unknown location, and for a name that would lead out of the folder.
    /// Without a resource, the bundle is a shipped one.
    static std::filesystem::path GetBundlePath(std::string_view name, const BundleResourceBase* res);
    static std::filesystem::path GetLocalBundlePath(std::string_view name);
    static std::filesystem::path GetRemoteBundlePath(std::string_view name);
    static std::string RemoveBundleType(std::string_view name);

    /// Answers the bundle when it is open already or is a shipped one, and otherwise null. The callback gets it in
    /// either case, now or later.
    static Asset<AssetBundle> LoadBundle(const std::string& name, const BundleResourceBase* res = nullptr,
                                         Callback callback = {}, int downloadTimeoutSeconds = 0);
    /// The same, but a shipped bundle also comes later.
    static Asset<AssetBundle> LoadBundleAsync(const std::string& name, const BundleResourceBase* res, Callback callback,
                                              int downloadTimeoutSeconds = 0);
    static void UnloadBundle(const std::string& name, bool unloadAllLoadedObject);

    /// Succeeds when the file is in place and has the resource's MD5.
    static void DownloadBundle(const BundleResourceBase& res, std::function<void(float)> onProgress,
                               std::function<void(bool success)> onComplete, int timeoutSeconds);

    /// Whether the file is there and, unless the MD5 is empty, has it.
    static bool IsIntact(const std::filesystem::path& file, std::string_view md5);
    static void LogBundle(const AssetBundle& bundle);

private:
    struct BundleItem {
        Asset<AssetBundle> bundle;
        int retainCount = 0;
    };

    /// An asynchronous open, which all who ask for the name meanwhile share.
    struct Opening {
        int callers = 0;
        Asset<AssetBundle> result;
    };

    Asset<AssetBundle> Load(const std::string& name, const BundleResourceBase* res, Callback callback, int timeout,
                            bool async);
    void LoadRemote(const std::string& name, const BundleResourceBase& res, Callback callback, int timeout);
    void OpenAsync(const std::string& name, const std::filesystem::path& file, Callback callback);
    Routine OpenNextFrame(std::string name, std::filesystem::path file, std::shared_ptr<Opening> opening);
    /// Opens the file unless the bundle is open, and retains the bundle for that many callers.
    Asset<AssetBundle> Retain(const std::string& name, const std::filesystem::path& file, int callers);

    std::filesystem::path mLocalPath;
    std::filesystem::path mDownloadPath;
    /// Only bundles that are open.
    std::map<std::string, BundleItem> mBundleItems;
    std::map<std::string, std::shared_ptr<Opening>> mOpenings;
};

}  // namespace volleyn
