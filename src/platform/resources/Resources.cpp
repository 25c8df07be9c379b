/*
 * Finds content in the overlay folder first and the baked assets second, and keeps the templates
 * that are built by code. The typed loaders in the header go through Locate, while FindTemplate
 * runs a builder the first time its path is asked for.
 */
#include "platform/resources/Resources.h"

#include "platform/scene/GameObject.h"
#include "platform/storage/Files.h"

namespace volleyn {

namespace fs = std::filesystem;

Asset<TextAsset> TextAsset::FromFile(const fs::path& file) {
    auto text = ReadFile(file);
    return text ? std::make_shared<TextAsset>(TextAsset{file.stem(), std::move(*text)}) : nullptr;
}

namespace Resources {
namespace {

struct TemplateEntry {
    Builder builder;
    Ref<GameObject> built;
};

Static<fs::path> overlay;
Static<std::map<std::string, TemplateEntry, std::less<>>> templates;

fs::path FindFolder() {
    // The link names the running program, so the working folder does not matter. From /usr/bin,
    // the second candidate is /usr/share/games/volleyn.
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& folder : {home / "assets", home.parent_path() / "share/games/volleyn"}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw FatalError("cannot find the game's assets near " + home.string());
}

}  // namespace

const fs::path& Folder() {
    static const fs::path folder = FindFolder();
    return folder;
}

fs::path StreamingFolder() {
    const fs::path overlaid = overlay.Value() / "Streaming";
    // Without an overlay, `overlaid` would be a relative path and could match a folder in the
    // working directory.
    return !overlay->empty() && fs::is_directory(overlaid) ? overlaid : Folder() / "Streaming";
}

void SetOverlay(fs::path folder) {
    overlay = std::move(folder);
}

std::optional<fs::path> Locate(std::string_view path, std::span<const std::string_view> extensions) {
    for (const fs::path& folder : {overlay.Value(), Folder()}) {
        if (folder.empty()) continue;
        for (const std::string_view extension : extensions) {
            // The extension is appended, not replaced, so a dot in the resource's name survives. A
            // folder's extensions are all tried before the next folder.
            const fs::path file = fmt::format("{}/{}{}", folder.string(), path, extension);
            if (std::error_code unreachable; fs::is_regular_file(file, unreachable)) return file;
        }
    }
    return std::nullopt;
}

void ThrowMissing(std::string_view path) {
    throw std::runtime_error(fmt::format("the resource \"{}\" is missing", path));
}

void AddTemplate(std::string path, Builder builder) {
    templates->insert_or_assign(std::move(path), TemplateEntry{std::move(builder)});
}

GameObject* FindTemplate(std::string_view path) {
    const auto found = templates->find(path);
    if (found == templates->end()) return nullptr;
    // A std::map keeps its entries in place, so these references stay valid even if the builder
    // adds other templates.
    auto& [builder, built] = found->second;
    if (!built) {
        built = GameObject::CreateTemplate(fs::path(path).filename(), builder);
        built->KeepAcrossLoads();
    }
    return built.Get();
}

}  // namespace Resources
}  // namespace volleyn
