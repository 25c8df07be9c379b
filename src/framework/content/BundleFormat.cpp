/*
 * Builds bundle files and works out how many bytes stand before the zip archive in each. Pack
 * writes that lead-in and then the archive, while a reader calls LeadIn with the bundle's name to
 * find where the archive begins, so the length is stored nowhere. The name loses its type, tags
 * and case before it is hashed, which lets a staged copy open at the same offset as the bundle it
 * replaces.
 */
#include "framework/content/BundleFormat.h"

#include "core/crypto/Cipher.h"
#include "core/util/FileUtils.h"
#include "core/util/StringUtils.h"
#include "platform/base/Console.h"
#include "platform/math/Random.h"
#include "platform/resources/AssetBundle.h"
#include "platform/storage/Files.h"

namespace volleyn::BundleFormat {
namespace {

namespace fs = std::filesystem;

constexpr char EXTRA_NAME_TAG_BEGIN = '[';
constexpr char EXTRA_NAME_TAG_END = ']';

// Changing one of these makes every published bundle unreadable.
constexpr bool BundleEncryption = true;
constexpr std::size_t kHashFactor = 31;
constexpr std::size_t kHashModulus = 251;
constexpr std::size_t kShortestLeadIn = 16;

// All of them, so that a name that has a tag of its own can still be staged.
std::string_view WithoutTags(std::string_view name) {
    // Takes off one tag per pass, so "[a][b]c" becomes "c". A "[" that is never closed ends the
    // loop and stays in the name.
    while (name.starts_with(EXTRA_NAME_TAG_BEGIN) && name.find(EXTRA_NAME_TAG_END) != name.npos) {
        name.remove_prefix(name.find(EXTRA_NAME_TAG_END) + 1);
    }
    return name;
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = Cipher::GetString(text);
    return fs::path(std::u8string(valid.begin(), valid.end())).u16string();
}

std::map<std::string, Bytes> ReadAssets(const fs::path& folder) {
    if (!FileUtils::IsFolder(folder)) throw std::invalid_argument(folder.string() + " is no folder");
    std::map<std::string, Bytes> assets;
    for (const fs::path& file : FileUtils::FindFiles(folder, false)) {
        // The folder's path relative to itself is ".", which names no asset.
        if (file == folder) continue;
        std::optional<Bytes> bytes = ReadFile(file);
        // One unreadable file stops the packing, since a bundle that lacks it would look complete.
        if (!bytes) throw std::runtime_error("cannot read " + file.string());
        assets[file.lexically_relative(folder)] = std::move(*bytes);
    }
    return assets;
}

}  // namespace

std::string_view WithoutType(std::string_view name) {
    // Without a type, find gives npos and substr keeps the whole name.
    return name.substr(0, name.find(kBaseType));
}

std::string FileName(std::string_view name) {
    // A name with another platform's type also stays as it is, since the test looks for the shared
    // beginning of the types.
    return fmt::format("{}{}", name, WithoutType(name) == name ? mBundleFileType : "");
}

std::size_t LeadIn(std::string_view name) {
    if (!BundleEncryption) return 0;
    std::size_t hash = 0;
    // For "[tmp]AB.bundleaz" the loop sees "ab": 97, then (97 * 31 + 98) % 251 = 93, which makes a
    // lead-in of 109 bytes. The result lies between 16 and 266.
    for (const char16_t unit : ToUtf16(StringUtils::ToLower(WithoutTags(WithoutType(name))))) {
        hash = (hash * kHashFactor + unit) % kHashModulus;
    }
    return kShortestLeadIn + hash;
}

Bytes Pack(std::string_view name, const fs::path& folder) {
    Bytes leadIn(LeadIn(name), '\0');
    Random noise(leadIn.size());
    for (char& byte : leadIn) byte = static_cast<char>(noise.Next());
    return leadIn + AssetBundle::Pack(ReadAssets(folder));
}

}  // namespace volleyn::BundleFormat
