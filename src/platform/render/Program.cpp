/*
 * Builds a GL program from two sources and feeds it from a material. The constructor attaches both
 * stages, links them and lists the active uniforms once, so that Use need only walk that list and
 * look up each name in the material. Use ends with ApplyState, which sets blending, depth and
 * culling afresh, so none of these carries over from the previous material.
 */
#include "platform/render/Program.h"

#include <array>

#include <GLES3/gl3.h>

#include "platform/base/Console.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/ViewUniforms.h"

namespace volleyn {
namespace {

using Text = std::array<char, 1024>;

/// Answers the compiler's remarks.
Text AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Text remarks{};
    glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
    glAttachShader(program, shader);
    // GL only marks the shader here and keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    return remarks;
}

GLenum ToGl(int blendFactor) {
    switch (static_cast<BlendFactor>(blendFactor)) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        default: return GL_ONE;
    }
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void ApplyState(const Material& material) {
    const GLenum source = ToGl(material.GetInt("_SrcBlend")), destination = ToGl(material.GetInt("_DstBlend"));
    // One and Zero would write the source unchanged, so blending can be off.
    Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // Alpha always takes the source whole. With SrcAlpha and OneMinusSrcAlpha, 0.5 drawn over an
    // opaque 1 gives 0.5 + 0.5 = 1; the colour's factors would give 0.75 and leave a hole in the
    // target.
    glBlendFuncSeparate(source, destination, GL_ONE, destination);
    // While this test is off GL writes no depth either, whatever "_ZWrite" says.
    Switch(GL_DEPTH_TEST, material.GetInt("_ZTest"));
    glDepthMask(material.GetInt("_ZWrite") != 0);
    Switch(GL_CULL_FACE, material.GetInt("_Cull"));
    glFrontFace(GL_CW);
}

}  // namespace

Program::Program(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource) {
    const Text vertexRemarks = AttachStage(program.Id(), GL_VERTEX_SHADER, vertexSource);
    const Text fragmentRemarks = AttachStage(program.Id(), GL_FRAGMENT_SHADER, fragmentSource);
    // The stages' own status is not asked for: one that failed to compile makes the link fail as
    // well.
    glLinkProgram(program.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (linked) {
        FindUniforms();
    } else {
        Console::Fault("the shader \"{}\" does not compile: {}{}", name, vertexRemarks.data(), fragmentRemarks.data());
        program.Release();
    }
}

void Program::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(program.Id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Text name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program.Id(), i, name.size(), nullptr, &length, &type, name.data());
        const GLint location = glGetUniformLocation(program.Id(), name.data());
        // Members of uniform blocks are listed as active but have no location of their own, so
        // they are left out.
        if (location >= 0) uniforms.push_back({name.data(), type, location});
    }
}

void Program::Use(const Material& material, const Texture* mainTexture) const {
    glUseProgram(program.Exists() ? program.Id() : 0);
    int unit = 0;
    for (const auto& [name, type, location] : uniforms) {
        if (type == GL_FLOAT) {
            glUniform1f(location, material.GetFloat(name));
        } else if (type == GL_FLOAT_VEC4) {
            const Color color = material.GetColor(name);
            glUniform4fv(location, 1, &color.r);
        } else if (name == "shadowMap") {
            // This must come before the general sampler case, which would take a unit for it and
            // bind a material's texture there. Ordinary samplers count up from 0 and must not
            // reach the shadow unit.
            glUniform1i(location, ViewUniforms::kShadowUnit);
        } else if (type == GL_SAMPLER_2D) {
            // A sampler without a texture gets the white one, so multiplying by it changes
            // nothing.
            const Texture* texture = mainTexture && name == "_MainTex" ? mainTexture : material.GetTexture(name).get();
            (texture ? *texture : *Texture::White()).Bind(unit);
            glUniform1i(location, unit++);
        }
    }
    ApplyState(material);
}

}  // namespace volleyn
