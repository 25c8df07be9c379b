#include "scenes/look/BoxModel.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/render/Texture.h"
#include "scenes/look/Modelling.h"

namespace volleyn {
namespace {

// As shares of the half-size.
constexpr float kCornerRadius = 0.28f;
constexpr float kNumberSpan = 0.9f;
/// How far what is printed on a face floats above it.
constexpr float kPrintLift = 0.012f;

/// Its faces are flat, but shaded as if they bulged, so that highlights slide across them.
Geometry Pillow(float halfSize) {
    constexpr float kBulge = 0.2f;
    Geometry box = Shapes::RoundedBox(Vec3(halfSize), kCornerRadius * halfSize);
    for (auto& vertex : box.vertices) vertex.normal = Normalized(vertex.normal + vertex.position * (kBulge / halfSize));
    return box;
}

/// Every triangle is shaded flat.
Geometry Faceted(const Geometry& smooth) {
    Geometry cut;
    for (const std::uint32_t index : smooth.indices) {
        cut.indices.push_back(static_cast<std::uint32_t>(cut.vertices.size()));
        cut.vertices.push_back(smooth.vertices[index]);
    }
    for (auto corner = cut.vertices.begin(); corner != cut.vertices.end(); corner += 3) {
        const Vec3 across =
            glm::cross(corner[1].position - corner[0].position, corner[2].position - corner[0].position);
        corner[0].normal = corner[1].normal = corner[2].normal = glm::normalize(across);
    }
    return cut;
}

Asset<Mesh> UprightMesh(std::string_view name, Vec3 upright, const std::function<Geometry()>& make) {
    return Mesh::Shared(fmt::format("{} {} {}", name, upright.x, upright.y),
                        [&] { return make().Transformed(glm::mat4_cast(glm::inverse(FromEuler(upright)))); });
}

MeshRenderer& AddCube(GameObject& parent, Asset<Mesh> mesh, Asset<Material> material, float halfSize) {
    MeshRenderer& body = AddModel(parent, "model", std::move(mesh), std::move(material));
    body.shadowMesh =
        Mesh::Shared(fmt::format("box shadow {}", halfSize), [&] { return Shapes::Box(Vec3(halfSize * 0.96f)); });
    return body;
}

MeshRenderer& AddPillow(GameObject& parent, Vec3 upright, Asset<Texture> face) {
    const auto mesh = UprightMesh("pillow", upright, [] { return Pillow(BoxModel::kPlainHalfSize); });
    return AddCube(parent, mesh, Material::Create("Lit", std::move(face)), BoxModel::kPlainHalfSize);
}

MeshRenderer& AddNumbers(MeshRenderer& body, float halfSize, Vec3 upright) {
    const auto mesh = UprightMesh(fmt::format("numbers {}", halfSize), upright, [=] {
        return Shapes::SixFaces(Shapes::Quad(Vec2(kNumberSpan)).Moved(-kForward * (1 + 2 * kPrintLift)))
            .Scaled(Vec3(halfSize));
    });
    return AddModel(body.Object(), "numbers", mesh, Material::Create("Box/Number"));
}

}  // namespace

BoxModel BoxModel::Plain(GameObject& parent, Vec3 upright) {
    MeshRenderer& body = AddPillow(parent, upright, nullptr);
    GameObject& skin = AddModel(body.Object(), "skinObj", body.mesh, SkinMaterial()).Object();
    skin.SetLocalScale(1 + kPrintLift);
    skin.SetActive(false);
    return {body, &AddNumbers(body, kPlainHalfSize, upright), &skin};
}

BoxModel BoxModel::Jewel(GameObject& parent, Vec3 upright) {
    const auto mesh = Mesh::Shared(
        "jewel", [] { return Faceted(Shapes::RoundedBox(Vec3(kJewelHalfSize), 0.36f * kJewelHalfSize, 1)); });
    MeshRenderer& body = AddCube(parent, mesh, Material::Create("Box/Jewel"), kJewelHalfSize);
    return {body, &AddNumbers(body, kJewelHalfSize, upright)};
}

BoxModel BoxModel::Cash(GameObject& parent, Vec3 upright) {
    return {AddPillow(parent, upright, Resources::Load<Texture>("Boxes/Cash"))};
}

BoxModel BoxModel::WildBall(GameObject& parent) {
    auto& body = AddProp(parent, "wildBall", [] { return Shapes::Sphere(kBallRadius, 28); }).Require<MeshRenderer>();
    body.material = Material::Create("Box/Swirl");
    return {body};
}

Asset<Material> BoxModel::SkinMaterial() {
    return Resources::Generated<Material>("skin", [] { return Material::Create("Box/Skin"); });
}

}  // namespace volleyn
