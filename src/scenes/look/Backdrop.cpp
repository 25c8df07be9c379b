#include "scenes/look/Backdrop.h"

#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

constexpr int kAfterAllThatIsSolid = 2400;
/// Once round, and back to the first.
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
constexpr int kCornerCount = std::size(kCorners);
/// The share of what is cropped that goes from the foot of the picture, which matters more than its top.
constexpr Vec2 kCropBefore{0.5f, 0.08f};

/// A band between the picture's edge and the hole in it.
Geometry Frame() {
    Geometry frame;
    frame.vertices.resize(2 * kCornerCount);
    frame.JoinGrid(kCornerCount, 2);
    return frame;
}

}  // namespace

Backdrop::Backdrop(Asset<Texture> picture)
    : MeshRenderer(Mesh::Create(Frame()), Material::Create("Copy", std::move(picture))) {
    material->renderQueue = kAfterAllThatIsSolid;
    material->SetInt("_ZTest", 1);
    material->SetInt("_ZWrite", 0);
}

Rect Backdrop::Extent() const {
    const Mat4 projection = Object().Parent()->Require<Camera>().Projection();
    const Vec2 view = 2 * kDistance / Vec2(projection[0][0], projection[1][1]);
    const Vec2 picture = material->MainTexture()->Size();
    const Vec2 size = picture * std::max(view.x / picture.x, view.y / picture.y);
    const Vec2 min = -view / 2.0f - (size - view) * kCropBefore;
    return {min, min + size};
}

Vec2 Backdrop::Behind(Vec2 corner) const {
    if (!cover || !cover->IsRunning()) return {};
    const Vec2 onCover = mix(cover->area.min, cover->area.max, corner);
    const Vec3 seen = Object().InverseTransformPoint(cover->Object().TransformPoint({onCover.x, 0, onCover.y}));
    return Vec2(seen) * kDistance / seen.z;
}

void Backdrop::Submit(DrawQueue& queue) const {
    const Rect extent = Extent();
    const auto vertexAt = [&](Vec2 point) {
        return Geometry::Vertex{Vec3(point, kDistance), -kForward, (point - extent.min) / extent.Size()};
    };
    auto& vertices = mesh->Edit().vertices;
    for (int i = 0; i < kCornerCount; ++i) {
        vertices[i] = vertexAt(mix(extent.min, extent.max, kCorners[i]));
        vertices[kCornerCount + i] = vertexAt(Behind(kCorners[i]));
    }
    MeshRenderer::Submit(queue);
}

}  // namespace volleyn
