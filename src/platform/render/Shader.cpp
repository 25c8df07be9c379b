/*
 * Puts GLSL programs together from a shader's own file and the Common files, and compiles them
 * when first asked for. Find and Load fetch shaders by name through Resources. The constructor
 * reads property defaults out of the sources, and Variant searches its earlier results by stage
 * and keywords before it compiles another.
 */
#include "platform/render/Shader.h"

#include <algorithm>
#include <charconv>

#include "platform/base/Console.h"
#include "platform/render/Program.h"
#include "platform/storage/Files.h"

namespace volleyn {
namespace {

std::optional<std::string> ReadSource(std::string_view name) {
    constexpr std::string_view kExtensions[] = {".glsl"};
    const auto file = Resources::Locate(fmt::format("Shaders/{}", name), kExtensions);
    return file ? ReadFile(*file) : std::nullopt;
}

const std::string& Common(std::string_view name) {
    const std::string path = fmt::format("Common/{}", name);
    return Resources::Generated<TextAsset>("Shaders/" + path,
                                           [&] {
                                               auto source = ReadSource(path);
                                               // A missing shader merely gives null in Find, but a
                                               // missing Common file throws.
                                               if (!source) Resources::ThrowMissing("Shaders/" + path);
                                               return std::make_shared<TextAsset>(TextAsset{path, std::move(*source)});
                                           })
        ->text;
}

void ReadPragmas(std::string_view source, std::vector<std::pair<std::string, float>>& defaults) {
    constexpr std::string_view kMark = "\n#pragma ";
    for (std::size_t at; (at = source.find(kMark)) != source.npos;) {
        source.remove_prefix(at + kMark.size());
        const std::string_view property = source.substr(0, source.find(' '));
        const std::string_view number = source.substr(std::min(property.size() + 1, source.size()));
        std::from_chars(number.data(), number.data() + number.size(), defaults.emplace_back(property, 0).second);
    }
}

}  // namespace

struct Shader::Compiled {
    Stage stage;
    std::vector<std::string> keywords;
    Program program;
};

Asset<Shader> Shader::Find(std::string_view name) {
    return Resources::Generated<Shader>(name, [&] {
        auto source = ReadSource(name);
        return source ? std::make_shared<Shader>(std::string(name), std::move(*source)) : nullptr;
    });
}

Asset<Shader> Shader::Load(std::string_view name) {
    if (Asset<Shader> shader = Find(name)) return shader;
    Resources::ThrowMissing(fmt::format("Shaders/{}", name));
}

Shader::Shader(std::string name, std::string source) : name(std::move(name)), source("\n" + source) {
    ReadPragmas(this->source, defaults);
    ReadPragmas(Common("Fragment"), defaults);
}

// Defined here, where Compiled is complete, since destroying the vector of variants needs its full
// type.
Shader::~Shader() = default;

std::optional<float> Shader::Default(std::string_view property) const {
    const auto found = std::ranges::find(defaults, property, &std::pair<std::string, float>::first);
    return found == defaults.end() ? std::nullopt : std::optional(found->second);
}

const Program& Shader::Variant(Stage stage, const std::vector<std::string>& keywords) {
    for (const Compiled& variant : variants) {
        // The order of keywords counts: the same two in reverse compile as another variant.
        if (variant.stage == stage && variant.keywords == keywords) return variant.program;
    }
    // GLSL wants the version before everything else, so the keywords can only follow it.
    std::string head = "#version 300 es\n";
    for (const std::string& keyword : keywords) head += fmt::format("#define {}\n", keyword);
    head += Common("View");
    const std::string vertex = head + Common(stage == Stage::Mesh ? "MeshVertex" : "CanvasVertex");
    // Numbering restarts at 0 on the empty line added by the constructor, so the compiler's
    // remarks count the file's lines from 1.
    const std::string fragment = head + Common("Fragment") + "#line 0\n" + source;
    // A program that failed is kept as well, so its fault is reported once. Adding may move the
    // stored programs, so a returned reference holds only until another variant is compiled.
    variants.push_back({stage, keywords, Program(name, vertex, fragment)});
    return variants.back().program;
}

}  // namespace volleyn
