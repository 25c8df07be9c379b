#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/resources/Resources.h"

namespace volleyn {

class Font;
class Sprite;
class Texture;
struct AudioClip;

/// Built-in resources by path, through caches that the framework empties when it shuts down.
class ResourceManager {
public:
    static constexpr std::string_view RES_DIR = "Assets/Resources/";
    static constexpr std::string_view DEFAULT_SPRITE = "UIRes/default";

    /// Without caching the file is read anew. What is missing throws when checked, and is null otherwise.
    template <class T>
    static Asset<T> LoadResource(std::string_view path, bool caching, bool checkIfNull) {
        if (caching) {
            if (const auto known = Cache<T>().find(path); known != Cache<T>().end()) return known->second;
        }
        Asset<T> asset = Resources::Read<T>(path);
        if (!asset && checkIfNull) ThrowMissing(path, typeid(T), T::kExtensions);
        if (asset && caching) Cache<T>().emplace(path, asset);
        return asset;
    }

    // Templates and sprites are always shared: the hidden scene and the atlas hold them for good.
    static GameObject& LoadPrefab(std::string_view path);
    /// The default sprite, with a warning, in place of one that is missing.
    static Asset<Sprite> LoadSprite(std::string_view path);

    static Asset<Texture> LoadTexture(std::string_view path, bool caching);
    // These take a name in their kind's folder, and cache.
    static Asset<Font> LoadFont(std::string_view name);
    static Asset<AudioClip> LoadAudioClip(std::string_view name, bool checkIfNull = true);
    static Asset<TextAsset> LoadAnimFile(std::string_view name);
    static nlohmann::json LoadAnim(std::string_view name);
    /// The array of the sheet's rows.
    static nlohmann::json LoadSheet(std::string_view name);

    static void Clear();

private:
    template <class T>
    static auto& Cache() {
        using Map = std::map<std::string, Asset<T>, std::less<>>;
        static Static<Map> sLoadedResources{[] {
            sCleaner->push_back([] { sLoadedResources->clear(); });
            return Map{};
        }};
        return sLoadedResources.Value();
    }

    [[noreturn]] static void ThrowMissing(std::string_view path, const std::type_info& type,
                                          std::span<const std::string_view> extensions);

    static inline Static<std::vector<void (*)()>> sCleaner;
};

}  // namespace volleyn
