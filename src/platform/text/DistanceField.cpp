/*
 * Turns glyph contours into bitmaps of signed distance. Edges come in ems, are scaled to pixels
 * and shifted so that the first pixel's centre is at zero. Each then leaves two traces in the
 * Rasteriser: the smallest squared distance per pixel, and the places where a row enters or leaves
 * the shape. Values joins the two, so all edges must be added before it is called.
 */
#include "platform/text/DistanceField.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/text/Shaping.h"

namespace volleyn {
namespace {

/// Measures exact distances to edges that are given in pixels, with the pixels' centres at whole numbers. An edge
/// touches only the pixels within its reach, which is what makes this quick.
class Rasteriser {
public:
    // Distances start at the spread, so a pixel that no edge reaches comes out at full depth,
    // inside or outside.
    Rasteriser(IVec2 size, int spread)
        : size(size),
          spread(static_cast<float>(spread)),
          squaredDistances(size.x * size.y, this->spread * this->spread),
          crossings(size.x * size.y) {}

    void Add(const Edge& edge) {
        // An edge without length would have Measure divide by zero.
        if (edge.from == edge.to) return;
        Measure(edge);
        Cross(edge);
    }

    std::vector<std::uint8_t> Values() const {
        std::vector<std::uint8_t> values(crossings.size());
        int winding = 0;  // Back at zero by the end of every row, since the contours are closed.
        for (std::size_t i = 0; i < values.size(); ++i) {
            winding += crossings[i];
            const float depth = std::sqrt(squaredDistances[i]) / (winding != 0 ? spread : -spread);
            // The cast drops the fraction: a depth of 1 gives 255.5 and so 255, and -1 gives 0.5
            // and so 0.
            values[i] = static_cast<std::uint8_t>(128 + 127.5f * depth);
        }
        return values;
    }

private:
    void Measure(const Edge& edge) {
        const IVec2 first = glm::max(IVec2(glm::min(edge.from, edge.to) - spread) + 1, 0);
        const IVec2 last = glm::min(IVec2(glm::max(edge.from, edge.to) + spread), size - 1);
        // The dot product with share is the fraction of the way along the edge. From (0, 0) to (4,
        // 0), the offset (1, 2) gives 0.25, which leaves (0, 2) and a squared distance of 4.
        const Vec2 way = edge.to - edge.from, share = way / glm::dot(way, way);
        for (int y = first.y; y <= last.y; ++y) {
            float* row = &squaredDistances[y * size.x];
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 offset = Vec2(x, y) - edge.from;
                const Vec2 away = offset - way * Clamp01(glm::dot(offset, share));
                row[x] = std::min(row[x], glm::dot(away, away));
            }
        }
    }

    void Cross(const Edge& edge) {
        const auto [low, high] = std::minmax(edge.from.y, edge.to.y);
        // The upper end is left out, so a corner where one rising edge follows another counts
        // once, and a level edge never divides by its zero height.
        for (float y = std::ceil(low); y < high; ++y) {
            const float x = mix(edge.from.x, edge.to.x, (y - edge.from.y) / (edge.to.y - edge.from.y));
            // The first pixel to the right takes the change: x = 2.3 marks pixel 3. The margin
            // keeps that inside the row.
            crossings[static_cast<int>(y) * size.x + static_cast<int>(x) + 1] += edge.to.y > edge.from.y ? 1 : -1;
        }
    }

    IVec2 size;
    float spread;
    std::vector<float> squaredDistances;
    /// How the winding number changes from the pixel on the left.
    std::vector<int> crossings;
};

DistanceField Rasterise(const std::vector<Edge>& edges, float fontSize, int spread) {
    if (edges.empty()) return {};
    Rect ink{edges[0].from, edges[0].from};
    for (const Edge& edge : edges) ink = {glm::min(ink.min, edge.to), glm::max(ink.max, edge.to)};

    const int margin = std::max(spread, 1);
    const IVec2 origin = IVec2(glm::floor(ink.min * fontSize)) - margin;
    const IVec2 size = IVec2(glm::ceil(ink.max * fontSize)) + margin - origin;
    const Vec2 firstCentre = Vec2(origin) + 0.5f;

    Rasteriser rasteriser(size, margin);
    for (const Edge& edge : edges)
        rasteriser.Add({edge.from * fontSize - firstCentre, edge.to * fontSize - firstCentre});
    return {size, origin, rasteriser.Values()};
}

}  // namespace

DistanceField RasteriseGlyph(const Font& font, std::uint32_t glyph, float fontSize, int spread) {
    return Rasterise(font.Contours(glyph), fontSize, spread);
}

DistanceField RasteriseText(std::string_view text, float fontSize, int spread) {
    std::vector<Edge> edges;
    Vec2 pen{};
    for (const ShapedGlyph& glyph : ShapeText(text, {})) {
        const Vec2 origin = pen + glyph.offset;
        // Gaps have no font but still move the pen.
        pen.x += glyph.advance;
        if (!glyph.font) continue;
        for (const Edge& edge : glyph.font->Contours(glyph.id)) edges.push_back({origin + edge.from, origin + edge.to});
    }
    return Rasterise(edges, fontSize, spread);
}

}  // namespace volleyn
