#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "platform/math/Math.h"

namespace volleyn {

class Material;
class Texture;

/// One frame of the interface as flat triangles, back to front. The canvases fill it and the renderer draws it over
/// the scene. It is cleared and refilled every frame, so it keeps its memory.
struct DrawList {
    struct Vertex {
        /// A screen point.
        Vec2 position{};
        /// From the texture's lower left corner.
        Vec2 uv{};
        /// sRGB with straight alpha.
        glm::u8vec4 color{};
        /// Zero for a picture. For a glyph, the texture's alpha is a distance field: x is the value at the glyph's
        /// edge, and y the change of value across one screen pixel.
        Vec2 field{};
    };

    /// A run of indices that is drawn in one call.
    struct Batch {
        const Texture* texture = nullptr;
        /// Null for the shader "UI/Default".
        const Material* material = nullptr;
        /// In screen points.
        std::optional<Rect> clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace volleyn
