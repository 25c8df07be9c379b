#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace volleyn {

/// Draws a mesh where its object is. Renderers that share a mesh and whose materials batch take one draw call.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(Asset<Mesh> mesh, Asset<Material> surface) : mesh(std::move(mesh)) { material = std::move(surface); }

    void Submit(DrawQueue& queue) const override;

    Asset<Mesh> mesh;
    /// What throws this object's shadow on the ground, if anything: the mesh itself or a plainer one.
    Asset<Mesh> shadowMesh;
};

}  // namespace volleyn
