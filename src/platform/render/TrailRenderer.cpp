/*
 * Records where the object was in recent frames and draws a ribbon through those points, turned to
 * the viewer. LateUpdate puts one position a frame at the front; Submit uses the first `count` of
 * them, and enabling starts afresh.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/base/Clock.h"
#include "platform/render/DrawQueue.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

/// A piece shorter than this has no direction worth drawing.
constexpr float kShortestPiece = 0.02f;

}  // namespace

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    // A trail of n pieces needs n + 1 points. The array's 31 limit it to 30 pieces.
    count = std::min({count + 1, FramesIn(time) + 1, static_cast<int>(points.size())});
    std::shift_right(points.begin(), points.begin() + count, 1);
    points.front() = Object().Position();
}

void TrailRenderer::Submit(DrawQueue& queue) const {
    const auto edge = [&](int i, float side) {
        const float along = static_cast<float>(i) / static_cast<float>(count - 1);
        // Taking the neighbours on both sides lets adjoining pieces share an edge without a gap.
        const Vec3 heading = points[std::max(i - 1, 0)] - points[std::min(i + 1, count - 1)];
        const Vec3 across = Normalized(glm::cross(heading, queue.Viewer().position - points[i]));
        const float width = mix(startWidth, endWidth, along) * mix(1.0f, taper, along) * widthScale;
        return Geometry::Vertex{
            points[i] + across * width * (side - 0.5f), kUp, {along, side}, mix(startColor, endColor, along)};
    };
    // With fewer than two points nothing is drawn, so `edge` never divides by zero.
    for (int i = 0; i + 1 < count; ++i) {
        if (glm::distance(points[i], points[i + 1]) < kShortestPiece) continue;
        queue.Add({edge(i, 0), edge(i + 1, 0), edge(i, 1), edge(i + 1, 1)}, *material, sortingOrder);
    }
}

}  // namespace volleyn
