#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/GpuObject.h"

namespace volleyn {

class Texture;

/// Directs drawing into a texture.
class RenderTarget {
public:
    /// The viewport becomes the whole texture.
    void Bind(Texture& texture);
    /// What has been drawn, as RGBA32. The target must still be bound.
    Bitmap ReadPixels() const;

    unsigned Id() const { return framebuffer.Id(); }

private:
    GpuObject framebuffer{GpuObject::Kind::Framebuffer};
    IVec2 size{};
};

/// Colour and depth with several samples a pixel, which give smooth edges once they are resolved.
class MultisampleTarget {
public:
    /// The size and the presence of alpha must be those of the framebuffer that it will be resolved into.
    void Bind(IVec2 newSize, bool withAlpha);
    /// Leaves that framebuffer bound.
    void ResolveInto(unsigned destination) const;

private:
    void Allocate();

    GpuObject framebuffer{GpuObject::Kind::Framebuffer};
    GpuObject color{GpuObject::Kind::Renderbuffer};
    GpuObject depth{GpuObject::Kind::Renderbuffer};
    IVec2 size{};
    bool hasAlpha = false;
};

/// Clears the colour and the depth of whatever is bound.
void ClearTarget(Color color);

}  // namespace volleyn
