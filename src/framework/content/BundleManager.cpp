/*
 * Maps bundle names to files in two folders, opens bundles and counts who holds them. Load answers
 * at once from an open bundle or, when not asynchronous, from a shipped file, and leaves the rest
 * to LoadRemote and OpenAsync. LoadRemote downloads only when the file on disk fails its check,
 * and then continues with OpenAsync. Every successful load passes through Retain, which raises the
 * count that UnloadBundle lowers. The maps are keyed by the name just as it was given, so a bundle
 * must be unloaded under the same spelling it was loaded with.
 */
#include "framework/content/BundleManager.h"

#include "core/tasks/CoroutineTask.h"
#include "core/tasks/FileDownloadTask.h"
#include "core/util/FileUtils.h"
#include "framework/content/BundleFormat.h"
#include "platform/base/Console.h"
#include "platform/storage/Files.h"

namespace volleyn {
namespace {

namespace fs = std::filesystem;

fs::path BundleFolderIn(const fs::path& root) {
    return root / fmt::format("Bundles_{}", BundleFormat::kTargetName);
}

fs::path PathIn(const fs::path& folder, std::string_view name) {
    // The empty path is the signal for a refused name: Load answers null for it and DownloadBundle
    // reports failure, both before any file is touched.
    return FileUtils::StaysInFolder(name) ? folder / BundleFormat::FileName(name) : fs::path();
}

}  // namespace

BundleManager::BundleManager()
    : mLocalPath(BundleFolderIn(Resources::StreamingFolder())), mDownloadPath(BundleFolderIn(PersistentDataFolder())) {}

BundleManager& BundleManager::Instance() {
    static Static<BundleManager> sInstance;
    return sInstance;
}

fs::path BundleManager::GetBundlePath(std::string_view name, const BundleResourceBase* res) {
    switch (res ? res->location : BundleResourceLocation::Local) {
        case BundleResourceLocation::Local: return GetLocalBundlePath(name);
        case BundleResourceLocation::Remote: return GetRemoteBundlePath(name);
    }
    // Reached only by a location that is neither of the two enumerators, such as one cast from a
    // number.
    return {};
}

fs::path BundleManager::GetLocalBundlePath(std::string_view name) {
    return PathIn(Instance().mLocalPath, name);
}

fs::path BundleManager::GetRemoteBundlePath(std::string_view name) {
    return PathIn(Instance().mDownloadPath, name);
}

std::string BundleManager::RemoveBundleType(std::string_view name) {
    return std::string(BundleFormat::WithoutType(name));
}

Asset<AssetBundle> BundleManager::LoadBundle(const std::string& name, const BundleResourceBase* res, Callback callback,
                                             int downloadTimeoutSeconds) {
    return Instance().Load(name, res, std::move(callback), downloadTimeoutSeconds, false);
}

Asset<AssetBundle> BundleManager::LoadBundleAsync(const std::string& name, const BundleResourceBase* res,
                                                  Callback callback, int downloadTimeoutSeconds) {
    return Instance().Load(name, res, std::move(callback), downloadTimeoutSeconds, true);
}

void BundleManager::UnloadBundle(const std::string& name, bool unloadAllLoadedObject) {
    auto& items = Instance().mBundleItems;
    const auto item = items.find(name);
    // After two loads the count is 2: the first unload makes it 1 and returns, the second makes it
    // 0 and goes on to close the bundle. A name that is not open is ignored.
    if (item == items.end() || --item->second.retainCount > 0) return;
    item->second.bundle->Unload(unloadAllLoadedObject);
    // Keeps the rule that the map holds only open bundles, so the next load opens the file again.
    items.erase(item);
}

Asset<AssetBundle> BundleManager::Load(const std::string& name, const BundleResourceBase* res, Callback callback,
                                       int timeout, bool async) {
    // Calling an empty std::function throws, and the paths below call it without a test.
    if (!callback) callback = [](const Asset<AssetBundle>&) {};
    const fs::path file = GetBundlePath(name, res);
    const bool isRemote = res && res->location == BundleResourceLocation::Remote;
    Asset<AssetBundle> bundle;
    if (file.empty()) {
        Console::Warning("the bundle \"{}\" has no place to be loaded from", name);
        callback(nullptr);
    } else if (mBundleItems.contains(name) || !(isRemote || async)) {
        // An open bundle is served here even when it is remote or asked for asynchronously, with
        // no new check of its file. It is retained before the callback runs, so the callback may
        // already unload it. When opening fails, both the callback and the caller get null and
        // nothing is retained.
        callback(bundle = Retain(name, file, 1));
    } else if (isRemote) {
        LoadRemote(name, *res, std::move(callback), timeout);
    } else {
        OpenAsync(name, file, std::move(callback));
    }
    return bundle;
}

void BundleManager::LoadRemote(const std::string& name, const BundleResourceBase& res, Callback callback, int timeout) {
    const fs::path file = GetRemoteBundlePath(name);
    // Everything is captured by value, and the test of the MD5 is made now, because the resource
    // may be gone when the bundle opens.
    const auto onOpened = [=, isUnchecked = res.md5.empty()](const Asset<AssetBundle>& bundle) {
        // With no MD5 to tell it from the real one, a file that is no bundle would never be downloaded again.
        if (!bundle && isUnchecked) FileUtils::DeleteFile(file);
        callback(bundle);
    };
    // With an empty MD5, a file that merely exists passes and is opened without a download.
    if (IsIntact(file, res.md5)) return OpenAsync(name, file, onOpened);

    // Comes here when the file is missing, has another MD5 or could not be read.
    FileUtils::DeleteFile(file);
    DownloadBundle(
        res, {}, [=, this](bool success) { success ? OpenAsync(name, file, onOpened) : callback(nullptr); }, timeout);
}

void BundleManager::DownloadBundle(const BundleResourceBase& res, std::function<void(float)> onProgress,
                                   std::function<void(bool)> onComplete, int timeoutSeconds) {
    const fs::path file = GetBundlePath(res.name, &res);
    // Both failures are reported before this call returns. onComplete is called untested, so it
    // must not be empty.
    if (!IsWebAddress(res.url) || file.empty()) return onComplete(false);

    // The download itself hears first, so the ones merged into it find no file when it has failed the check.
    const auto onSaved = [=, md5 = res.md5](const std::string& error, bool isDuplicatedTask) {
        // The file is hashed only after a download without error, and a wrong MD5 counts as a
        // failed download.
        const bool success = error.empty() && IsIntact(file, md5);
        if (error.empty() && !success && !isDuplicatedTask) FileUtils::DeleteFile(file);
        onComplete(success);
    };
    const auto task = std::make_shared<FileDownloadTask>(res.url, file, std::move(onProgress), onSaved);
    task->timeout = timeoutSeconds;
    task->StartDownload(true);
}

void BundleManager::OpenAsync(const std::string& name, const fs::path& file, Callback callback) {
    // A second request in the same frame finds the first one's Opening, and the new one made for
    // it is dropped. Two requests bring callers to 2, and both read the same result.
    const auto opening = mOpenings.try_emplace(name, std::make_shared<Opening>()).first->second;
    ++opening->callers;
    std::make_shared<CoroutineTask>("LoadBundleAsync://" + name, OpenNextFrame(name, file, opening), [=](bool) {
        callback(opening->result);
    })->StartCoroutine();
}

// All the callers' retains are taken before the first of them hears, and may unload.
Routine BundleManager::OpenNextFrame(std::string name, fs::path file, std::shared_ptr<Opening> opening) {
    // The name and the path are parameters by value because the caller's own may be gone after
    // this wait.
    co_await NextFrame{};
    // Closed to newcomers before the count is read. A later request finds the bundle open, or
    // starts an Opening of its own if this one failed.
    mOpenings.erase(name);
    opening->result = Retain(name, file, opening->callers);
}

Asset<AssetBundle> BundleManager::Retain(const std::string& name, const fs::path& file, int callers) {
    // A staged "[tmp]level" and "level" are separate entries with counts of their own, though
    // LeadIn gives both the same offset.
    if (!mBundleItems.contains(name)) {
        const Asset<AssetBundle> bundle = AssetBundle::LoadFromFile(file, BundleFormat::LeadIn(name));
        // Returns before the map is touched, so a failed open leaves no entry and the next load
        // tries again.
        if (!bundle) return nullptr;
        mBundleItems[name].bundle = bundle;
    }
    BundleItem& item = mBundleItems[name];
    // A new item starts at 0, so its count becomes exactly the number of callers.
    item.retainCount += callers;
    return item.bundle;
}

bool BundleManager::IsIntact(const fs::path& file, std::string_view md5) {
    try {
        return FileUtils::IsFile(file) && (md5.empty() || FileUtils::GetFileMD5(file) == md5);
    } catch (const std::system_error& error) {
        // A file that cannot be read counts as damaged, which makes LoadRemote fetch it again
        // instead of letting the error reach the caller.
        Console::Warning("{}", error.what());
        return false;
    }
}

void BundleManager::LogBundle(const AssetBundle& bundle) {
    // The hash of the address tells apart two bundle objects that have the same name.
    std::string text = fmt::format("bundle={} [{}]", bundle.name, std::hash<const void*>()(&bundle));
    int index = 0;
    for (const std::string& asset : bundle.AssetNames()) text += fmt::format("\ni={}\t{}", index++, asset);
    Console::Info("{}\n", text);
}

}  // namespace volleyn
