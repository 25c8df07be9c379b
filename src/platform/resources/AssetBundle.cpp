/*
 * Reads assets from a zip archive inside a file, and packs assets into such an archive in memory.
 * LoadFromFile opens the archive and lists its names; LoadAsset unpacks an asset when first asked
 * and keeps it in `loaded` for later callers. Both directions share Open and ReadToEnd. Most care
 * goes to ownership, as libzip takes over sources and archives on success but leaves them to the
 * caller on failure.
 */
#include "platform/resources/AssetBundle.h"

#include <array>
#include <optional>

#include <zip.h>

#include "platform/base/Console.h"

namespace volleyn {
namespace {

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

/// 1 January 1980, the first day that an archive can name.
constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1;

/// The archive holds a reference of its own to the source.
zip_t* Open(const Source& source, int flags) {
    zip_t* archive = source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr;
    // Without the extra reference, the caller's Source and the archive would both give up the same
    // one. After a failure the caller's is still the only one.
    if (archive) zip_source_keep(source.get());
    return archive;
}

// Folders are no assets, and lists of assets are written a name to a line.
bool IsAssetName(std::string_view name) {
    return !name.empty() && !name.ends_with('/') && name.find('\n') == name.npos;
}

/// Nothing when a read fails, or when there is more than the limit.
template <class Read>
std::optional<std::string> ReadToEnd(std::size_t limit, Read read) {
    std::string bytes;
    std::array<char, 16384> block;
    while (const zip_int64_t count = read(block.data(), block.size())) {
        // Subtracting cannot wrap, since `bytes` never exceeds the limit, whereas adding could
        // when that is SIZE_MAX. With a limit of 10 and 8 bytes held, a read of 3 is refused.
        if (count < 0 || static_cast<std::size_t>(count) > limit - bytes.size()) return std::nullopt;
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

bool AddAsset(zip_t* archive, const std::string& name, std::string_view bytes) {
    if (!IsAssetName(name) || bytes.size() > AssetBundle::kMaxAssetSize) return false;
    // The 0 means that libzip borrows the bytes, so they must live until the archive is closed.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) zip_source_free(source);
    // A fixed date keeps the clock out of the archive, so that equal assets give equal bytes.
    return index >= 0 && zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0) == 0;
}

}  // namespace

void AssetBundle::Discard::operator()(zip* open) const {
    zip_discard(open);
}

Asset<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file, std::uint64_t offset) {
    // libzip would take no bytes at all for an empty archive.
    if (std::error_code error; std::filesystem::file_size(file, error) <= offset || error) return nullptr;
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name = file.stem();
    bundle->archive.reset(
        Open({zip_source_file_create(file.c_str(), offset, -1, nullptr), zip_source_free}, ZIP_RDONLY));
    if (!bundle->IsOpen()) return nullptr;
    // The index stays in the archive's order. Folders and names with line breaks are passed over,
    // not treated as errors.
    for (zip_int64_t i = 0; i < zip_get_num_entries(bundle->archive.get(), 0); ++i) {
        const char* entry = zip_get_name(bundle->archive.get(), i, 0);
        if (entry && IsAssetName(entry)) bundle->assetNames.emplace_back(entry);
    }
    return bundle;
}

std::string AssetBundle::Pack(const std::map<std::string, std::string>& assets) {
    if (assets.empty()) throw std::invalid_argument("there is nothing to pack");
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // If anything below throws, Discard drops the archive without writing it.
    std::unique_ptr<zip, Discard> archive(Open(memory, ZIP_TRUNCATE));
    if (!archive) throw std::bad_alloc();
    for (const auto& [name, bytes] : assets) {
        if (!AddAsset(archive.get(), name, bytes)) throw std::invalid_argument(fmt::format("cannot pack \"{}\"", name));
    }
    // A failed close leaves the archive open, so its error can still be read and its owner still
    // discards it.
    if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
    archive.release();  // Closing has freed it.

    // `memory` has kept its own reference, so the finished bytes can be read after the archive is
    // gone.
    zip_source_open(memory.get());
    const auto read = [&](char* to, std::size_t size) { return zip_source_read(memory.get(), to, size); };
    return ReadToEnd(SIZE_MAX, read).value();
}

Asset<TextAsset> AssetBundle::LoadAsset(const std::string& assetName) {
    if (!IsOpen()) return nullptr;
    if (const auto known = loaded.find(assetName); known != loaded.end()) return known->second;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive.get(), assetName.c_str(), 0),
                                                                 zip_fclose);
    if (!file) return nullptr;
    // The limit counts bytes as they are unpacked, not the size that the archive states. Failures
    // are not remembered, so a later call tries again.
    auto bytes = ReadToEnd(kMaxAssetSize, [&](char* to, std::size_t size) { return zip_fread(file.get(), to, size); });
    if (!bytes) return nullptr;
    return loaded[assetName] = std::make_shared<TextAsset>(TextAsset{assetName, std::move(*bytes)});
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        // Swapping gives the memory back, where clear() may keep it. Everyone who still holds the
        // asset then sees an empty text.
        for (const auto& [assetName, asset] : loaded) std::string().swap(asset->text);
    }
    loaded.clear();
    archive.reset();
}

}  // namespace volleyn
