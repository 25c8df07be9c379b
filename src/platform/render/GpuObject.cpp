/*
 * Maps each kind of object to the GL calls that make and delete it. Id calls Create on first use,
 * so a current context is needed from then until Release.
 */
#include "platform/render/GpuObject.h"

#include <GLES3/gl3.h>

namespace volleyn {

unsigned GpuObject::Create() const {
    GLuint made = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &made); break;
        case Kind::VertexArray: glGenVertexArrays(1, &made); break;
        case Kind::Texture: glGenTextures(1, &made); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &made); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &made); break;
        case Kind::Program: made = glCreateProgram(); break;
    }
    return made;
}

void GpuObject::Release() {
    // An object never used, or moved from, makes no GL call here.
    if (!id) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
    // Makes a second Release do nothing and lets Id create a new object.
    id = 0;
}

}  // namespace volleyn
