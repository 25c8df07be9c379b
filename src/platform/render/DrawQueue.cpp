/*
 * Gathers meshes and quads as items, groups them into batches and issues one instanced call for
 * each batch. Begin must come first, since it sets the eye that depths are measured from and
 * empties the lists. Quads share a single mesh: their vertices are stored as they are added, but
 * their indices are written only in Draw, once the order is known. Batches and the sorted list
 * point into the items, so no item may be added while they are in use.
 */
#include "platform/render/DrawQueue.h"

#include <algorithm>

#include "platform/render/Program.h"
#include "platform/render/Shader.h"
#include "platform/render/VertexLayout.h"
#include "platform/render/ViewUniforms.h"

namespace volleyn {

void DrawQueue::Begin(Eye newEye) {
    eye = newEye;
    items.clear();
    casters.clear();
    quads.Edit().vertices.clear();
    quads.Edit().indices.clear();
    coverTexture = nullptr;
}

void DrawQueue::Append(const Mesh& mesh, const Material& material, int order, Vec3 position, Instance instance) {
    const int queue = material.Queue();
    const float distance = glm::distance(eye.position, position);
    // Depths sort in ascending order, so the sign picks the direction: distances 3 and 8 stay 3, 8
    // for opaque queues, near first, but become -8, -3 for transparent ones, far first.
    items.push_back(
        {&mesh, &material, {order, queue}, queue < RenderQueue::kTransparent ? distance : -distance, instance});
}

void DrawQueue::Add(const Mesh& mesh, const Material& material, int order, const Mat4& transform, Color tint) {
    Append(mesh, material, order, transform[3], {transform, tint * material.Tint()});
}

void DrawQueue::Add(const Quad& quad, const Material& material, int order) {
    auto& vertices = quads.Edit().vertices;
    // A quad extends the last item only if material and order match, which keeps each item's
    // vertices in one run. The item's depth stays that of its first quad's first corner.
    const bool continues = !items.empty() && items.back().mesh == &quads && items.back().material == &material &&
                           items.back().layer.first == order;
    if (!continues) {
        Append(quads, material, order, quad[0].position, {Mat4(1), kWhite});
        items.back().firstVertex = static_cast<std::uint32_t>(vertices.size());
    }
    const Color tint = material.Tint();
    // The tint goes into the vertices, as one white instance serves all quads of a batch.
    for (const Geometry::Vertex& corner : quad) vertices.emplace_back(corner).color *= tint;
    items.back().endVertex = static_cast<std::uint32_t>(vertices.size());
}

// An item joins the first batch of its layer that can take it, so depth orders the batches and the items within each.
void DrawQueue::FormBatches() {
    ordered.clear();
    for (Item& item : items) ordered.push_back(&item);
    // The item's address breaks ties, so equal depths keep the order in which they were added.
    std::ranges::sort(ordered, {}, [](const Item* item) { return std::tuple(item->layer, item->depth, item); });

    batches.clear();
    for (Item* item : ordered) {
        const auto fitting = std::ranges::find_if(batches, [&](const Batch& batch) {
            const Item& model = *batch.model;
            return model.layer == item->layer && model.mesh == item->mesh &&
                   model.material->BatchesWith(*item->material);
        });
        // When nothing fits, this is the index of the batch that the next line appends.
        item->batch = static_cast<int>(fitting - batches.begin());
        if (fitting == batches.end()) batches.push_back({item});
    }

    instances.clear();
    // Puts the items of a batch side by side, since a batch can only name one run of instances or
    // indices.
    std::ranges::sort(ordered, {}, [](const Item* item) { return std::tuple(item->batch, item->depth, item); });
    for (const Item* item : ordered) Fill(batches[item->batch], *item);
}

void DrawQueue::Fill(Batch& batch, const Item& item) {
    auto& indices = quads.Edit().indices;
    const bool isQuads = item.mesh == &quads;
    if (batch.instanceCount == 0) {
        batch.firstInstance = instances.size();
        batch.firstIndex = isQuads ? indices.size() : 0;
    }
    // A second instance of the quads would draw the batch's whole index run again.
    if (batch.instanceCount == 0 || !isQuads) {
        instances.push_back(item.instance);
        ++batch.instanceCount;
    }
    // Mesh items have an empty vertex range and skip this. For a quad at 4 the indices are 4, 6, 7
    // and 4, 7, 5, both clockwise.
    for (std::uint32_t v = item.firstVertex; v < item.endVertex; v += 4) {
        indices.insert(indices.end(), {v, v + 2, v + 3, v, v + 3, v + 1});
    }
    // Grows with each item of quads: after two quads it is 12, and the next such batch starts at
    // index 12.
    batch.indexCount = item.mesh->Shape().indices.size() - batch.firstIndex;
}

void DrawQueue::DrawBatch(const Batch& batch) const {
    constexpr GLuint kFirstInstanceInput = 4;
    const Material& material = *batch.model->material;
    material.shader->Variant(Shader::Stage::Mesh, material.Keywords()).Use(material, coverTexture);
    batch.model->mesh->Bind();
    // Must follow the mesh's Bind, which may bind another array buffer while uploading.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        // The call takes no first instance, so the offset supplies it. Four matrix columns and the
        // tint fill inputs 4 to 8.
        FeedAttribute<Instance>(kFirstInstanceInput + i, 4, batch.firstInstance * sizeof(Instance) + i * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceInput + i, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                            BufferOffset(batch.firstIndex * sizeof(std::uint32_t)), batch.instanceCount);
}

int DrawQueue::Draw(const Mat4& viewProjection) {
    FormBatches();
    ViewUniforms::For(viewProjection, eye.position).Apply(viewBuffer);
    UploadBuffer(GL_ARRAY_BUFFER, instanceBuffer, instances);
    for (const Batch& batch : batches) DrawBatch(batch);
    return static_cast<int>(batches.size());
}

int DrawQueue::Cover(const Material& material, const Texture& texture) {
    const auto corner = [](Vec2 uv) { return Geometry::Vertex{Vec3(uv * 2.0f - 1.0f, 0), -kForward, uv}; };
    Begin({});
    // Must follow Begin, which resets it.
    coverTexture = &texture;
    Add({corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})}, material, 0);
    return Draw(Mat4(1));
}

}  // namespace volleyn
