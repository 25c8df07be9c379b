/*
 * Uploads a whole draw list at once and then draws its batches in list order, so that later ones
 * cover earlier ones. Positions are in screen points from the lower left; the caller has to bind
 * the framebuffer and set the viewport first.
 */
#include "platform/render/CanvasPass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/input/Screen.h"
#include "platform/render/Program.h"
#include "platform/render/Shader.h"
#include "platform/render/VertexLayout.h"
#include "platform/render/ViewUniforms.h"

namespace volleyn {
namespace {

constexpr GLuint kTintInput = 4;

void Clip(const std::optional<Rect>& clip, IVec2 origin) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Rounds both edges, not the size: 10.4 to 20.6 becomes 10 to 21, 11 pixels. The clamp matters
    // because glScissor rejects negative sizes.
    const IVec2 low = glm::round(clip->min), size = glm::max(IVec2(glm::round(clip->max)) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x + low.x, origin.y + low.y, size.x, size.y);
}

}  // namespace

void CanvasPass::Upload(const DrawList& list) const {
    using Vertex = DrawList::Vertex;
    // Comes first because the vertex array records the index buffer and the attributes bound after
    // it.
    glBindVertexArray(vertexArray.Id());
    UploadBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, list.indices);
    UploadBuffer(GL_ARRAY_BUFFER, vertexBuffer, list.vertices);
    FeedAttribute<Vertex>(0, 2, offsetof(Vertex, position));
    FeedAttribute<Vertex>(1, 2, offsetof(Vertex, uv));
    FeedAttribute<Vertex>(2, 4, offsetof(Vertex, color), GL_UNSIGNED_BYTE);
    FeedAttribute<Vertex>(3, 2, offsetof(Vertex, field));
}

int CanvasPass::Draw(const DrawList& list, IVec2 origin) {
    const Vec2 screen = Screen::Size();
    ViewUniforms::For(glm::ortho(0.0f, screen.x, 0.0f, screen.y), {}).Apply(viewBuffer);
    Upload(list);
    for (const DrawList::Batch& batch : list.batches) {
        const Material& material = batch.material ? *batch.material : *defaultMaterial;
        material.shader->Variant(Shader::Stage::Canvas, material.Keywords()).Use(material, batch.texture);
        const Color tint = material.Tint();
        // No array feeds this input here, so every vertex of the batch reads this one value.
        glVertexAttrib4fv(kTintInput, &tint.r);
        // Set after Use, so that the interface ignores depth and culling whatever state the
        // material brought.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        Clip(batch.clip, origin);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    // A scissor left on would also cut later clears.
    glDisable(GL_SCISSOR_TEST);
    return static_cast<int>(list.batches.size());
}

}  // namespace volleyn
