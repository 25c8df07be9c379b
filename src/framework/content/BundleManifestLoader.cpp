/*
 * Writes and reads the texts that list a bundle's assets, and narrows such lists by pattern.
 * ParseManifest reads what FormatManifest writes, and also tells whether a manifest belongs to a
 * given bundle file by comparing MD5s. LoadBundleManifestFormFile uses that check for manifests on
 * disk, while LoadBundleManifests skips it for those that come as text assets.
 */
#include "framework/content/BundleManifestLoader.h"

#include "core/util/FileUtils.h"
#include "core/util/StringUtils.h"
#include "framework/content/AssetArray.h"
#include "framework/content/BundleFormat.h"
#include "platform/base/Console.h"
#include "platform/storage/Files.h"

namespace volleyn::BundleManifestLoader {
namespace {

constexpr std::string_view MD5Mark = "MD5: ";
constexpr std::string_view AssetsStart = "Assets:";
constexpr std::string_view AssetsMark = "- ";

}  // namespace

std::string FormatManifest(std::string_view md5, std::span<const std::string> files) {
    std::string text = fmt::format("{}{}\n{}\n", MD5Mark, md5, AssetsStart);
    // Each line is one entry, so a file name that held a line break would be read back as
    // something else.
    for (const std::string& file : files) text += fmt::format("{}{}\n", AssetsMark, file);
    return text;
}

std::optional<std::vector<std::string>> ParseManifest(std::string_view name, std::string_view text,
                                                      std::string_view fileMD5) {
    std::vector<std::string> files;
    bool inAssets = false;
    for (const std::string_view line : StringUtils::Split(text, "\n")) {
        // Stays true once the heading is met, so a line that starts with "- " before it is not
        // taken for an asset.
        inAssets = inAssets || line == AssetsStart;
        if (inAssets && line.starts_with(AssetsMark)) files.emplace_back(line.substr(AssetsMark.size()));
        if (!line.starts_with(MD5Mark)) continue;
        const std::string_view md5 = StringUtils::Trim(line.substr(MD5Mark.size()));
        // An MD5 that is empty on either side matches anything: "MD5: abc" passes with no file
        // MD5, and fails with "def".
        if (!md5.empty() && !fileMD5.empty() && md5 != fileMD5) {
            Console::Warning("Unmatched md5: name={} md5={} fileMD5={}", name, md5, fileMD5);
            return std::nullopt;
        }
    }
    return files;
}

std::optional<BundleManifestItem> LoadBundleManifestFormFile(const std::string& name, const std::filesystem::path& path,
                                                             std::string_view fileMD5) {
    const auto text = ReadFile(path);
    if (name.empty() || !text) return std::nullopt;
    if (auto files = ParseManifest(name, *text, fileMD5)) return BundleManifestItem{name, std::move(*files)};
    // ParseManifest yields nothing only for differing MD5s, so a manifest that merely lists no
    // files is never deleted here.
    FileUtils::DeleteFile(path);
    return std::nullopt;
}

std::vector<BundleManifestItem> LoadBundleManifests(const AssetArray* bundleManifests) {
    std::vector<BundleManifestItem> items;
    if (!bundleManifests) return items;
    for (const Asset<TextAsset>& manifest : bundleManifests->As<Asset<TextAsset>>()) {
        if (!manifest) continue;
        // Cuts at the last type, where WithoutType cuts at the first: "a.bundle.bundleaz" gives
        // "a.bundle" here and "a" there. Without a type the name stays whole.
        const std::string name = manifest->name.substr(0, manifest->name.rfind(BundleFormat::kBaseType));
        // With an empty file MD5 the comparison is off, so value() always has a list to give.
        items.push_back({name, ParseManifest(name, manifest->text, "").value()});
    }
    return items;
}

void FilterFiles(std::span<BundleManifestItem> items, std::string_view matchRegex, std::string_view unmatchRegex) {
    for (BundleManifestItem& item : items) {
        // Emptied first, so that filtering again with other patterns replaces the earlier result.
        item.filteredFiles.clear();
        item.filteredFileNames.clear();
        for (const std::string& file : item.files) {
            if (!FileUtils::IsMatch(file, matchRegex, unmatchRegex)) continue;
            item.filteredFiles.push_back(file);
            // Added together with the path, so the same index in both lists means the same file.
            // Files of one name in different folders appear here more than once.
            item.filteredFileNames.push_back(FileUtils::GetFileNameWithoutExtension(file));
        }
    }
}

}  // namespace volleyn::BundleManifestLoader
