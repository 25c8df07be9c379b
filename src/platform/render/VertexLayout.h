#pragma once

#include <cstddef>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/GpuObject.h"

// For the renderer's own sources.
namespace volleyn {

template <class T>
void UploadBuffer(GLenum target, const GpuObject& buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_DYNAMIC_DRAW);
}

/// A place in the bound buffer, as GL wants it told.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Feeds a shader's input from the bound array of Ts. Bytes arrive as fractions of 1.
template <class T>
void FeedAttribute(GLuint location, int components, std::size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(T), BufferOffset(offset));
}

}  // namespace volleyn
