/*
 * Turns shapes in a graphic's own space into screen vertices, indices and batches. The constructor
 * reduces the graphic's pose to an origin and two axes in screen pixels, and each corner is a sum
 * of these. Colour and field are state: they apply to the shapes added after they are set.
 */
#include "platform/ui/Painter.h"

#include <glm/geometric.hpp>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace volleyn {

Painter::Painter(DrawList& list, const Graphic& graphic, const Inherited& inherited)
    : list(list), material(graphic.material.get()), clip(inherited.clip), alpha(graphic.color.a * inherited.alpha) {
    const Mat4& pose = graphic.Object().LocalToWorld();
    const float scale = Canvas::ScaleFactor();
    origin = Canvas::WorldToScreen(pose[3]);
    right = Vec2(pose[0]) * scale;
    up = Vec2(pose[1]) * scale;
    // The graphic's alpha is already in the member alpha, so it is taken out here lest it count
    // twice.
    SetColor(WithAlpha(graphic.color, 1));
}

float Painter::Scale() const {
    return (glm::length(right) + glm::length(up)) / 2;
}

void Painter::SetColor(Color value) {
    // The added half rounds to nearest when the conversion to bytes cuts off the fraction: 0.5
    // gives 128.0, and 1 gives 255.5, stored as 255.
    color = glm::clamp(WithAlpha(value, value.a * alpha), 0.0f, 1.0f) * 255.0f + 0.5f;
}

void Painter::Quad(const Rect& area, const AtlasRegion& region) {
    const Rect& uv = region.uv;
    const Corner corners[] = {{area.min, uv.min},
                              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}},
                              {area.max, uv.max},
                              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}}};
    Fan(corners, *region.texture);
}

void Painter::Fan(std::span<const Corner> corners, const Texture& texture) {
    // Must precede the indices, since a new batch records the current index count as its start.
    DrawList::Batch& batch = BatchFor(texture);
    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    for (const auto& [position, uv] : corners) {
        list.vertices.push_back({origin + right * position.x + up * position.y, uv, color, field});
    }
    // Four corners give the triangles 0, 1, 2 and 0, 2, 3. Fewer than three add no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        for (const std::uint32_t corner : {0u, i - 1, i}) list.indices.push_back(first + corner);
        batch.indexCount += 3;
    }
}

DrawList::Batch& Painter::BatchFor(const Texture& texture) {
    if (!list.batches.empty()) {
        DrawList::Batch& last = list.batches.back();
        // Only the last batch can grow: a batch is one unbroken run of indices, and the order of
        // drawing has to stay.
        if (last.texture == &texture && last.material == material && last.clip == clip) return last;
    }
    return list.batches.emplace_back(&texture, material, clip, static_cast<std::uint32_t>(list.indices.size()));
}

}  // namespace volleyn
