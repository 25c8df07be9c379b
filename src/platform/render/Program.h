#pragma once

#include <string>
#include <vector>

#include "platform/render/GpuObject.h"

namespace volleyn {

class Material;
class Texture;

/// A compiled variant of a Shader.
class Program {
public:
    /// Source that does not compile is reported as a fault, and gives a program that draws nothing.
    Program(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource);

    /// Makes this the program in use, with the material's properties and its ways of blending, culling and testing
    /// depth. A given texture stands in for "_MainTex".
    void Use(const Material& material, const Texture* mainTexture = nullptr) const;

private:
    struct Uniform {
        std::string name;
        unsigned type;
        int location;
    };

    void FindUniforms();

    GpuObject program{GpuObject::Kind::Program};
    std::vector<Uniform> uniforms;
};

}  // namespace volleyn
