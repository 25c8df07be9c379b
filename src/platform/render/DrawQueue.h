#pragma once

#include <array>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace volleyn {

/// Collects what one pass draws, puts it in order and draws it in as few calls as it can. It keeps its memory from
/// pass to pass. Meshes and materials must live until Draw.
class DrawQueue {
public:
    /// Where the pass is seen from.
    struct Eye {
        Vec3 position{};
        Quat rotation = kNoRotation;
    };

    /// Lower left, lower right, upper left, upper right, in the world's space.
    using Quad = std::array<Geometry::Vertex, 4>;

    void Begin(Eye newEye);
    const Eye& Viewer() const { return eye; }

    void Add(const Mesh& mesh, const Material& material, int order, const Mat4& transform, Color tint = kWhite);
    void Add(const Quad& quad, const Material& material, int order);
    /// Keeps the mesh for the shadow pass.
    void AddCaster(const Mesh& mesh, const Mat4& transform) { casters.push_back({&mesh, transform}); }

    struct Caster {
        const Mesh* mesh;
        Mat4 transform;
    };
    const std::vector<Caster>& Casters() const { return casters; }

    /// Answers the number of draw calls.
    int Draw(const Mat4& viewProjection);
    /// A pass of its own, which fills the viewport with the material.
    int Cover(const Material& material, const Texture& texture);

private:
    struct Instance {
        Mat4 transform;
        Color tint;
    };

    struct Item {
        const Mesh* mesh;
        const Material* material;
        /// The sorting order and the queue.
        std::pair<int, int> layer;
        float depth;
        Instance instance;
        /// For `quads`: which of its vertices are this item's.
        std::uint32_t firstVertex = 0;
        std::uint32_t endVertex = 0;
        int batch = 0;
    };

    /// One draw call: instances of a mesh, or a run of the indices of `quads`.
    struct Batch {
        const Item* model;
        std::size_t firstInstance = 0;
        int instanceCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void Append(const Mesh& mesh, const Material& material, int order, Vec3 position, Instance instance);
    void FormBatches();
    void Fill(Batch& batch, const Item& item);
    void DrawBatch(const Batch& batch) const;

    Eye eye;
    std::vector<Item> items;
    std::vector<Item*> ordered;
    std::vector<Batch> batches;
    std::vector<Instance> instances;
    std::vector<Caster> casters;
    Mesh quads{{}};
    const Texture* coverTexture = nullptr;
    GpuObject instanceBuffer{GpuObject::Kind::Buffer};
    GpuObject viewBuffer{GpuObject::Kind::Buffer};
};

}  // namespace volleyn
