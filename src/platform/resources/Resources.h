#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Static.h"

namespace volleyn {

class GameObject;

/// Content that is shared by whoever uses it: a text, a texture, a mesh, a material, a sound.
template <class T>
using Asset = std::shared_ptr<T>;

struct TextAsset {
    static constexpr std::string_view kExtensions[] = {".json", ".txt"};
    static Asset<TextAsset> FromFile(const std::filesystem::path& file);

    std::string name;
    std::string text;
};

/// The built-in content, by path: "SFX/click" is the file SFX/click.ogg of the baked assets.
/// A type can be loaded when it has kExtensions and FromFile, as TextAsset does.
namespace Resources {

/// The baked assets: beside the program in a build folder, in share/games/volleyn in an installation.
const std::filesystem::path& Folder();
/// Where content that ships with the game is read as plain files.
std::filesystem::path StreamingFolder();
/// Files in this folder replace the built-in ones of the same path.
void SetOverlay(std::filesystem::path folder);

std::optional<std::filesystem::path> Locate(std::string_view path, std::span<const std::string_view> extensions);
[[noreturn]] void ThrowMissing(std::string_view path);

/// Reads the file anew and keeps nothing. Null when there is no such resource.
template <class T>
Asset<T> Read(std::string_view path) {
    const auto file = Locate(path, T::kExtensions);
    return file ? T::FromFile(*file) : nullptr;
}

template <class T>
inline Static<std::map<std::string, Asset<T>, std::less<>>> cache;

/// Null when there is no such resource. What is found is loaded once for the Application's life.
template <class T>
Asset<T> Find(std::string_view path) {
    if (const auto known = cache<T>->find(path); known != cache<T>->end()) return known->second;
    Asset<T> asset = Read<T>(path);
    if (asset) cache<T>->emplace(path, asset);
    return asset;
}

/// The resource that must be there.
template <class T>
Asset<T> Load(std::string_view path) {
    if (Asset<T> asset = Find<T>(path)) return asset;
    ThrowMissing(path);
}

/// Content that is made by code: `make` runs at the first call for this name, and its result is shared from then on.
template <class T, class Make>
Asset<T> Generated(std::string_view name, Make&& make) {
    if (const auto known = cache<T>->find(name); known != cache<T>->end()) return known->second;
    return cache<T>->emplace(name, make()).first->second;
}

/// Templates are code, so they are put at their paths by a call.
void AddTemplate(std::string path, std::function<void(GameObject&)> builder);
/// The template, named after the last part of its path and built at the first call; null when there is none.
GameObject* FindTemplate(std::string_view path);

}  // namespace Resources
}  // namespace volleyn
