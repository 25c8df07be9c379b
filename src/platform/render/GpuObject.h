#pragma once

#include <utility>

namespace volleyn {

/// Owns one object of the GL context. It is made at first use, so whatever is never drawn needs no context.
class GpuObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GpuObject(Kind kind) : kind(kind) {}
    GpuObject(GpuObject&& other) noexcept : kind(other.kind), id(std::exchange(other.id, 0)) {}
    ~GpuObject() { Release(); }

    bool Exists() const { return id != 0; }
    unsigned Id() const { return id ? id : id = Create(); }
    void Release();

private:
    unsigned Create() const;

    Kind kind;
    mutable unsigned id = 0;
};

}  // namespace volleyn
