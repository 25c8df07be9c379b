/*
 * Finds built-in resources by path and parses some of them as JSON. The loaders that take a name
 * put their folder before it and go through LoadResource, which consults a cache for each type
 * before it reads. Prefabs and sprites go past those caches, straight to Resources. What is
 * missing leads to an exception, a null or, for a sprite, a stand-by picture.
 */
#include "framework/resources/ResourceManager.h"

#include <nlohmann/json.hpp>

#include "core/util/Defs.h"
#include "framework/resources/FrameworkTemplates.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/TypeName.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Font.h"
#include "platform/ui/Sprite.h"

namespace volleyn {
namespace {

template <class T>
Asset<T> LoadFrom(std::string_view folder, std::string_view name, bool checkIfNull = true) {
    return ResourceManager::LoadResource<T>(fmt::format("{}{}", folder, name), true, checkIfNull);
}

nlohmann::json ParseJson(const TextAsset& file) {
    // The last argument turns off the parser's own exceptions, so that the error thrown below can
    // name the resource.
    auto parsed = nlohmann::json::parse(file.text, nullptr, false);
    if (parsed.is_discarded()) throw std::invalid_argument(fmt::format("the resource \"{}\" is not JSON", file.name));
    return parsed;
}

}  // namespace

GameObject& ResourceManager::LoadPrefab(std::string_view path) {
    // Has to come before the lookup, or the framework's own paths would not be found on the first
    // call.
    AddFrameworkTemplates();
    if (GameObject* prefab = Resources::FindTemplate(path)) return *prefab;
    ThrowMissing(path, typeid(GameObject), {});
}

Asset<Sprite> ResourceManager::LoadSprite(std::string_view path) {
    if (Asset<Sprite> sprite = Resources::Find<Sprite>(path)) return sprite;
    Console::Warning("Cannot load sprite in \"{}\", use default sprite instead.", path);
    return Resources::Load<Sprite>(DEFAULT_SPRITE);
}

Asset<Texture> ResourceManager::LoadTexture(std::string_view path, bool caching) {
    return LoadResource<Texture>(path, caching, true);
}

Asset<Font> ResourceManager::LoadFont(std::string_view name) {
    return LoadFrom<Font>(ResourceDef::FONT_DIR, name);
}

// With checkIfNull off, a missing clip gives null. That null is not cached, so the next call tries
// to read the file again.
Asset<AudioClip> ResourceManager::LoadAudioClip(std::string_view name, bool checkIfNull) {
    return LoadFrom<AudioClip>(ResourceDef::AUDIO_DIR, name, checkIfNull);
}

Asset<TextAsset> ResourceManager::LoadAnimFile(std::string_view name) {
    return LoadFrom<TextAsset>(ResourceDef::ANIM_DIR, name);
}

// Only the text is cached. Each call parses it again, so the result is the caller's own to change.
nlohmann::json ResourceManager::LoadAnim(std::string_view name) {
    return ParseJson(*LoadAnimFile(name));
}

nlohmann::json ResourceManager::LoadSheet(std::string_view name) {
    const nlohmann::json sheet = ParseJson(*LoadFrom<TextAsset>(ResourceDef::SHEET_DIR, name));
    const auto rows = sheet.find(ResourceDef::EXCEL_KEY);
    // A sheet without the key, or with something other than an array under it, gives an empty
    // array, so callers can loop over the result without a check.
    return rows != sheet.end() && rows->is_array() ? *rows : nlohmann::json::array();
}

void ResourceManager::Clear() {
    // Each cache adds its own cleaner when it is first used, so types that were never loaded have
    // none here. Assets that others still hold stay alive.
    for (const auto clean : sCleaner.Value()) clean();
}

// Points out the two usual mistakes: an extension in the path, and a file that was put one folder too deep.
void ResourceManager::ThrowMissing(std::string_view path, const std::type_info& type,
                                   std::span<const std::string_view> extensions) {
    // Counts the dot and three letters: "hero.png" has its dot at 8 - 4 = 4 and is caught, while
    // "a.jpeg" goes on to the search below.
    constexpr std::size_t kExtensionLength = 4;
    if (path.size() >= kExtensionLength && path[path.size() - kExtensionLength] == '.') {
        throw std::invalid_argument(fmt::format("path=\"{}\" contains file extension.", path));
    }
    // The path "UI/a" is tried as "Assets/Resources/UI/a". If a file is there, its name ends the
    // message; otherwise that part is empty.
    const auto misplaced = Resources::Locate(fmt::format("{}{}", RES_DIR, path), extensions);
    throw std::runtime_error(fmt::format("path={} expectedType={} res={}", path, TypeName(type),
                                         misplaced.value_or("").filename().string()));
}

}  // namespace volleyn
