#pragma once

#include <any>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/Resources.h"

namespace volleyn {

class AssetArray;
class AssetBundle;

/// The assets of one bundle.
struct BundleManifestItem {
    std::string name;
    std::vector<std::string> files;
    // Filled by FilterFiles: the files that passed, and their names without folder and extension.
    std::vector<std::string> filteredFiles;
    std::vector<std::string> filteredFileNames;

    // For the item's user.
    Asset<AssetBundle> assetBundle;
    int extra1 = 0;
    int extra2 = 0;
    std::any extraObj;
};

/// A manifest is a text that lists a bundle's assets:
///
///     MD5: 0cc175b9c0f1b6a831c399e269772661
///     Assets:
///     - levels/1.json
namespace BundleManifestLoader {

std::string FormatManifest(std::string_view md5, std::span<const std::string> files);
/// The files; nothing when the manifest's MD5 and the file's are both known and differ.
std::optional<std::vector<std::string>> ParseManifest(std::string_view name, std::string_view text,
                                                      std::string_view fileMD5);

/// Nothing when there is no manifest. One that belongs to another MD5 is deleted.
std::optional<BundleManifestItem> LoadBundleManifestFormFile(const std::string& name, const std::filesystem::path& path,
                                                             std::string_view fileMD5);
/// An item for each text of the array, which may be null.
std::vector<BundleManifestItem> LoadBundleManifests(const AssetArray* bundleManifests);

void FilterFiles(std::span<BundleManifestItem> items, std::string_view matchRegex, std::string_view unmatchRegex);

}  // namespace BundleManifestLoader
}  // namespace volleyn
