#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/GpuObject.h"
#include "platform/render/Material.h"

namespace volleyn {

/// Draws the interface over whatever the bound framebuffer holds.
class CanvasPass {
public:
    /// `origin` is the pixel at which the screen's lower left corner lies. Answers the number of draw calls.
    int Draw(const DrawList& list, IVec2 origin);

private:
    void Upload(const DrawList& list) const;

    Asset<Material> defaultMaterial = Material::Create("UI/Default");
    GpuObject vertexArray{GpuObject::Kind::VertexArray};
    GpuObject vertexBuffer{GpuObject::Kind::Buffer};
    GpuObject indexBuffer{GpuObject::Kind::Buffer};
    GpuObject viewBuffer{GpuObject::Kind::Buffer};
};

}  // namespace volleyn
