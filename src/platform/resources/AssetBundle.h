#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"

struct zip;

namespace volleyn {

/// Content that is not built in: a zip archive whose files are its assets.
class AssetBundle {
public:
    /// A larger asset counts as damaged, whatever its archive claims.
    static constexpr std::size_t kMaxAssetSize = 256 << 20;

    /// Opens the archive that starts at this offset of the file; null when there is none. Only its index is read.
    static Asset<AssetBundle> LoadFromFile(const std::filesystem::path& file, std::uint64_t offset = 0);
    /// The archive of these assets, by name: always the same bytes for the same assets. Throws for none at all, and
    /// for a name that is not one line.
    static std::string Pack(const std::map<std::string, std::string>& assets);

    const std::vector<std::string>& AssetNames() const { return assetNames; }
    /// The asset's bytes, shared by all who ask. Null when it is missing or damaged, or the bundle is closed.
    Asset<TextAsset> LoadAsset(const std::string& assetName);

    bool IsOpen() const { return archive != nullptr; }
    /// Closes the bundle. The assets that it has handed out stay good, unless they are to be emptied as well.
    void Unload(bool unloadAllLoadedObjects);

    std::string name;

private:
    struct Discard {
        void operator()(zip* open) const;
    };

    std::unique_ptr<zip, Discard> archive;
    std::vector<std::string> assetNames;
    std::map<std::string, Asset<TextAsset>> loaded;
};

}  // namespace volleyn
