#pragma once

#include <span>

#include "platform/render/DrawList.h"
#include "platform/ui/Atlas.h"

namespace volleyn {

class Graphic;
struct Inherited;

/// Adds one graphic's shapes to a draw list, and goes on with the last batch wherever it can.
class Painter {
public:
    struct Corner {
        /// In the graphic's own space.
        Vec2 position{};
        Vec2 uv{};
    };

    Painter(DrawList& list, const Graphic& graphic, const Inherited& inherited);

    /// Screen pixels to a unit of the graphic's own space.
    float Scale() const;

    /// Replaces the graphic's colour. Its alpha still counts.
    void SetColor(Color color);
    /// Makes what follows a distance field, as DrawList::Vertex tells.
    void SetField(Vec2 value) { field = value; }

    void Quad(const Rect& area, const AtlasRegion& region);
    /// Triangles that all share the first corner.
    void Fan(std::span<const Corner> corners, const Texture& texture);

private:
    DrawList::Batch& BatchFor(const Texture& texture);

    DrawList& list;
    const Material* material;
    std::optional<Rect> clip;
    float alpha;
    Vec2 origin;
    Vec2 right;
    Vec2 up;
    glm::u8vec4 color{};
    Vec2 field{};
};

}  // namespace volleyn
