/*
 * Brings the bundles of a server configuration onto the device and hands their manifests to the
 * subclass. The cached configuration comes first: staged replacements are moved into place and
 * whatever is present is handed over. The server's configuration then drives DownloadBundles,
 * where UpdateBundle fetches a missing bundle under its own name and an outdated one under a
 * staged name. A manifest is written only after its bundle has opened, so its presence marks a
 * finished download. The routines share mDownloadedManifests and mExpiredManifests, which keep a
 * manifest from being handed over twice or after its bundle was replaced.
 */
#include "framework/content/LevelResourceDownloader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/tasks/AsyncTaskScheduler.h"
#include "core/util/FileUtils.h"
#include "core/util/JsonUtil.h"
#include "framework/content/BundleFormat.h"
#include "framework/content/ServerConfigManager.h"
#include "platform/net/HttpRequest.h"
#include "platform/storage/Files.h"

namespace volleyn {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string DefaultManifestDir = "Manifests_" + std::string(BundleFormat::kTargetName);

constexpr float kConfigRetryDelay = 60;
constexpr int kConfigRetries = 6;
constexpr float kPauseAfterFailure = 5;

BundleResourceBase ReadEntry(const json& entry) {
    const auto text = [&](std::string_view key) { return JsonUtil::AsText(JsonUtil::Member(entry, key)); };
    // The type is cut off because files and manifests are named from the bare name:
    // "level.bundleaz" becomes "level". The location is fixed here, so an entry cannot point to a
    // shipped bundle.
    return {BundleManager::RemoveBundleType(text("name")), text("url"), text("md5"), BundleResourceLocation::Remote};
}

bool IsSafe(const BundleResourceBase& entry) {
    // The name becomes part of file paths, so it must not lead out of the folder. An entry without
    // an address passes, as its bundle may already be on the device.
    return FileUtils::StaysInFolder(entry.name) && (entry.url.empty() || IsWebAddress(entry.url));
}

/// A failure of the disk concerns one bundle, and the others go on.
template <class Step>
bool Attempt(Step step) {
    // Filesystem errors derive from std::system_error and end here. Any other exception passes
    // through.
    try {
        step();
        return true;
    } catch (const std::system_error& error) {
        Console::Warning("{}", error.what());
        return false;
    }
}

Routine LoadBundle(BundleResourceBase res, Asset<AssetBundle>& bundle) {
    // Shared, since the load goes on when this routine is stopped.
    const auto arrival = std::make_shared<std::optional<Asset<AssetBundle>>>();
    // The callback may run inside this call when the bundle is already open, and then the wait
    // below ends without a frame. The outer optional says that an answer came, and a null inside
    // it says that the load failed.
    BundleManager::LoadBundleAsync(
        res.name, &res, [arrival](const Asset<AssetBundle>& loaded) { *arrival = loaded; },
        LevelResourceDownloader::BundleDownloadTimeoutSeconds);
    while (!*arrival) co_await NextFrame{};
    bundle = **arrival;
}

}  // namespace

LevelResourceDownloader::~LevelResourceDownloader() {
    // The routines run on the scheduler and use this object, so none may go on after it is gone.
    for (RoutineHandle& routine : routines) StopRoutine(routine);
}

json LevelResourceDownloader::ReorderLevelConfigs(json bundles) {
    return bundles;
}

// On the scheduler, so that the work goes on while this component is switched off.
void LevelResourceDownloader::Run(Routine routine) {
    const RoutineHandle started = AsyncTaskScheduler::StartCoroutineStatic(std::move(routine));
    routines.push_back(started);
}

void LevelResourceDownloader::FetchServerConfig(const std::string& serverConfigName) {
    // FetchCachedConfig calls back before it returns, so a plain this is enough here, unlike in
    // AskForConfig.
    ServerConfigManager::Instance().FetchCachedConfig(serverConfigName, [this](auto&, auto&, const json& value) {
        if (auto entries = AcceptConfig(value)) Run(LoadExistingManifests(std::move(*entries)));
    });
    AskForConfig(serverConfigName);
    Run(RetryConfig(serverConfigName));
}

void LevelResourceDownloader::AskForConfig(const std::string& name) {
    const Ref<LevelResourceDownloader> self(this);
    ServerConfigManager::Instance().FetchConfig(name, [self](auto&, auto&, const json& value) {
        // A download may answer after this component is gone, which the Ref shows and a plain
        // pointer would not.
        if (!self) return;
        if (auto entries = self->AcceptConfig(value)) return self->Run(self->DownloadBundles(std::move(*entries)));
        if (Dbg) Console::Warning("Invalid config, DownloadBundle has not started.");
    });
}

Routine LevelResourceDownloader::RetryConfig(std::string name) {
    do {
        // Waits first, since FetchServerConfig has just asked. With 6 retries a minute apart, the
        // last question goes out after 360 seconds.
        co_await Seconds{kConfigRetryDelay};
        if (mHasConfig) co_return;
        AskForConfig(name);
    } while (++mFetchConfigRetryCount < kConfigRetries);
}

auto LevelResourceDownloader::AcceptConfig(const json& value) -> std::optional<Entries> {
    const json& bundles = JsonUtil::Member(value, "bundles");
    if (!bundles.is_array()) return std::nullopt;
    // Only the shape counts: an array that is empty, or whose entries are all skipped below, is
    // still a configuration.
    mHasConfig = true;
    Entries entries;
    // The subclass reorders before the entries are checked, so whatever it adds or changes is
    // checked as well.
    for (const json& listed : ReorderLevelConfigs(bundles)) {
        if (BundleResourceBase entry = ReadEntry(listed); IsSafe(entry)) {
            entries.push_back(std::move(entry));
        } else {
            Console::Warning("skipped a bundle whose name or url is not allowed: {}", listed.dump());
        }
    }
    return entries;
}

Routine LevelResourceDownloader::LoadExistingManifests(Entries entries) {
    for (const BundleResourceBase& entry : entries) {
        bool exists = false;
        Attempt([&] { exists = LoadExisting(entry); });
        // Spreads the handovers over frames. Bundles that are not on the device, or whose step
        // failed, cost no wait.
        if (exists) co_await NextFrame{};
    }
}

bool LevelResourceDownloader::LoadExisting(const BundleResourceBase& entry) {
    // Must come before the tests below, so that they see the replacement and not the old bundle.
    const bool isNew = MoveStagedIntoPlace(entry);
    const fs::path file = BundleManager::GetRemoteBundlePath(entry.name);
    if (!FileUtils::IsFile(file) || !FileUtils::IsFile(ManifestFile(entry.name))) return false;
    // A bundle just moved was checked against the entry's MD5 a moment ago, which saves hashing it
    // again. Any other is hashed, so a manifest left from another version of the file is found
    // out.
    LoadLevelsFromManifest(entry.name, isNew ? entry.md5 : FileUtils::GetFileMD5(file));
    return true;
}

// The bundle goes first: after a kill between the two moves, the old manifest's MD5 gives it away.
bool LevelResourceDownloader::MoveStagedIntoPlace(const BundleResourceBase& entry) {
    const std::string staged = NewBundlePrefix + entry.name;
    const fs::path file = BundleManager::GetRemoteBundlePath(staged);
    // The staged bundle must match the configuration of today. If the server has moved on since it
    // was fetched, it stays where it is.
    if (!FileUtils::IsFile(ManifestFile(staged)) || !BundleManager::IsIntact(file, entry.md5)) return false;
    FileUtils::MoveFileChecked(file, BundleManager::GetRemoteBundlePath(entry.name));
    FileUtils::MoveFileChecked(ManifestFile(staged), ManifestFile(entry.name));
    return true;
}

Routine LevelResourceDownloader::DownloadBundles(Entries entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A copy, because the push_back below may move the vector's elements.
        const BundleResourceBase entry = entries[i];
        bool success = true;
        co_await UpdateBundle(entry, success);
        // A bundle that keeps failing is listed 1, 2, 3 and then 4 times, and 4 is over the limit:
        // one try and three retries. Each retry goes to the end, behind the bundles not yet tried.
        // Entries with the same address share the count.
        if (!success && std::ranges::count(entries, entry.url, &BundleResourceBase::url) <= BundleDownloadRetryCount) {
            entries.push_back(entry);
        }
        co_await Seconds{success ? kFrameTime : kPauseAfterFailure};
    }
}

Routine LevelResourceDownloader::UpdateBundle(BundleResourceBase entry, bool& success) {
    const std::string name = entry.name;
    const fs::path file = BundleManager::GetRemoteBundlePath(name);
    const bool isCurrent = BundleManager::IsIntact(file, entry.md5);
    // Nothing to do, and success keeps the true that the caller gave it.
    if (isCurrent && FileUtils::IsFile(ManifestFile(name))) co_return;

    const bool isOutdated = !isCurrent && FileUtils::IsFile(file);
    // The old file may be open, so the new one gets a file, a manifest and a retain count of its
    // own. A current file that only lacks its manifest keeps its name, and the load below opens it
    // without a download.
    if (isOutdated) entry.name = NewBundlePrefix + name;
    Asset<AssetBundle> bundle;
    co_await LoadBundle(entry, bundle);
    success = bundle && Attempt([&] { SaveManifest(*bundle, entry.name, entry.md5); });
    if (!success) {
        // A manifest from an earlier download must not vouch for what this one has left.
        FileUtils::DeleteFile(ManifestFile(entry.name));
        co_return;
    }
    if (isOutdated) {
        // On false the old levels stay, and the staged pair waits for MoveStagedIntoPlace.
        if (!RemoveLevels(name)) co_return;
        // LoadExistingManifests may still be running, and must not hand over the old manifest now
        // that its levels are removed.
        mExpiredManifests.insert(name);
    }
    LoadLevelsFromManifest(entry.name, entry.md5);
}

fs::path LevelResourceDownloader::ManifestFile(const std::string& name) {
    // Settled at the first use, so a subclass has to choose its own folder before that.
    if (mManifestPath.empty()) mManifestPath = PersistentDataFolder() / DefaultManifestDir;
    return mManifestPath / (name + ".manifest");
}

void LevelResourceDownloader::SaveManifest(const AssetBundle& bundle, const std::string& name, std::string_view md5) {
    WriteFileAtomically(ManifestFile(name), BundleManifestLoader::FormatManifest(md5, bundle.AssetNames()));
}

void LevelResourceDownloader::LoadLevelsFromManifest(const std::string& name, std::string_view md5) {
    if (mDownloadedManifests.contains(name) || mExpiredManifests.contains(name)) return;
    if (auto item = BundleManifestLoader::LoadBundleManifestFormFile(name, ManifestFile(name), md5)) {
        AddLevelItems({std::move(*item)});
        // Marked only after success, so a manifest that failed to load can be tried again once its
        // bundle has been downloaded.
        mDownloadedManifests.insert(name);
    } else if (Dbg) {
        Console::Warning("LoadLevelsFromManifest {} failed.", name);
    }
}

}  // namespace volleyn
