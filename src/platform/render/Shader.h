#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"

namespace volleyn {

class Program;

/// How a surface is coloured: the file Shaders/NAME.glsl, which defines `vec4 Shade()` and gives a colour that is
/// multiplied by its alpha. Shaders/Common/Fragment.glsl lists what it can use. Any shader serves both meshes and the
/// interface. Its uniforms are a material's properties, its macros the material's keywords, and a line such as
/// "#pragma _ZWrite 0" gives a number property its default.
class Shader {
public:
    /// What feeds the shader: the scene's meshes or the interface's DrawList.
    enum class Stage { Mesh, Canvas };

    /// Null when there is no shader of that name.
    static Asset<Shader> Find(std::string_view name);
    /// The shader that must be there.
    static Asset<Shader> Load(std::string_view name);

    Shader(std::string name, std::string source);
    ~Shader();

    const std::string& Name() const { return name; }
    std::optional<float> Default(std::string_view property) const;

    /// For the renderer: compiled at first use.
    const Program& Variant(Stage stage, const std::vector<std::string>& keywords);

private:
    struct Compiled;

    std::string name;
    std::string source;
    std::vector<std::pair<std::string, float>> defaults;
    std::vector<Compiled> variants;
};

}  // namespace volleyn
