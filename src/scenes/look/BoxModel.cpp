/*
 * Builds the meshes and materials of the box models: a rounded pillow, a cut gem and a ball, with
 * optional numbers and skin. Meshes are shared by name, while the materials of bodies and numbers
 * are created for each model, so that textures can differ from box to box. Numbers and skin are
 * children of the body and float above it at different heights.
 */
#include "scenes/look/BoxModel.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/render/Texture.h"
#include "scenes/look/BoxFaces.h"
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
    // Adding a share of the position tilts the normal away from the face's middle. At the centre
    // nothing changes; where x is 0.72 of the half-size, (0, 0, -1) becomes (0.144, 0, -1.2)
    // before it is normalised, a lean of about 7 degrees.
    for (auto& vertex : box.vertices) vertex.normal = Normalized(vertex.normal + vertex.position * (kBulge / halfSize));
    return box;
}

/// Adds a triangle that is shaded flat.
void AddFacet(Geometry& gem, Vec3 a, Vec3 b, Vec3 c) {
    // The order of the corners decides which way the normal points. The vertices are not shared
    // with neighbouring facets, as a shared one could hold only a single normal.
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    for (const Vec3 corner : {a, b, c}) {
        gem.indices.push_back(static_cast<std::uint32_t>(gem.vertices.size()));
        gem.vertices.push_back({corner, normal});
    }
}

/// A brilliant's cut on every face: an eight-sided table in a crown of triangles.
Geometry Gem() {
    // Points for one quarter of the face at z = -1, on a cube of half-size 1. kEdge and kCorner
    // have equal depth along the axes they share with the neighbouring faces, so the six faces
    // meet without gaps.
    constexpr Vec3 kCentre{0, 0, -1}, kTableLeft{-0.36f, 0.68f, -1}, kTableRight{0.36f, 0.68f, -1};
    constexpr Vec3 kTableNext{0.68f, 0.36f, -1}, kEdge{0, 0.92f, -0.92f}, kCorner{0.85f, 0.85f, -0.85f};
    Geometry quarter;
    AddFacet(quarter, kCentre, kTableLeft, kTableRight);
    // This triangle spans a slanted side of the table and the one before it a straight side. Four
    // quarters make the eight sides.
    AddFacet(quarter, kCentre, kTableRight, kTableNext);
    AddFacet(quarter, kTableLeft, kEdge, kTableRight);
    AddFacet(quarter, kTableRight, kEdge, kCorner);
    AddFacet(quarter, kTableLeft, kCorner * Vec3(-1, 1, 1), kEdge);
    AddFacet(quarter, kTableRight, kCorner, kTableNext);
    // Two quarters at right angles make a half, and that half turned by 180 degrees completes the
    // face.
    const Geometry half = quarter + quarter.Turned({0, 0, 90});
    return Shapes::SixFaces(half + half.Turned({0, 0, 180})).Scaled(Vec3(BoxModel::kJewelHalfSize));
}

// Turns the mesh by the inverse of the upright angles, so that it looks straight once the box
// itself is turned by them. The name is the key for sharing and has to hold whatever else the
// geometry depends on. Only x and y of the angles are part of it, so angles that differ in z alone
// count as the same.
Asset<Mesh> UprightMesh(std::string_view name, Vec3 upright, const std::function<Geometry()>& make) {
    return Mesh::Shared(fmt::format("{} {} {}", name, upright.x, upright.y),
                        [&] { return make().Transformed(glm::mat4_cast(glm::inverse(FromEuler(upright)))); });
}

MeshRenderer& AddCube(GameObject& parent, Asset<Mesh> mesh, Asset<Material> material, float halfSize) {
    MeshRenderer& body = AddModel(parent, "model", std::move(mesh), std::move(material));
    // The shadow comes from a plain box that stays just inside the body, 0.864 against a half-size
    // of 0.9.
    body.shadowMesh =
        Mesh::Shared(fmt::format("box shadow {}", halfSize), [&] { return Shapes::Box(Vec3(halfSize * 0.96f)); });
    return body;
}

MeshRenderer& AddPillow(GameObject& parent, Vec3 upright, Asset<Texture> face) {
    const auto mesh = UprightMesh("pillow", upright, [] { return Pillow(BoxModel::kPlainHalfSize); });
    return AddCube(parent, mesh, Material::Create("Lit", std::move(face)), BoxModel::kPlainHalfSize);
}

MeshRenderer& AddNumbers(MeshRenderer& body, float halfSize, Vec3 upright) {
    // Built for a cube of half-size 1 and then scaled. The quads lie at 1.024 half-sizes, above
    // the skin at 1.012, so a skin does not cover the numbers. The half-size is in the name
    // because plain boxes and jewels need different meshes.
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
    // Hidden until a skin is to be shown.
    skin.SetActive(false);
    return {body, &AddNumbers(body, kPlainHalfSize, upright), &skin};
}

BoxModel BoxModel::Jewel(GameObject& parent, Vec3 upright) {
    // The gem is shared without regard to the upright angles; only the numbers are turned by them.
    MeshRenderer& body = AddCube(parent, Mesh::Shared("jewel", Gem), Material::Create("Box/Jewel"), kJewelHalfSize);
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

BoxModel BoxModel::Numbered(GameObject& parent, int level) {
    // Takes levels from 1 to the number of box colours, with level 1 at index 0. Outside that
    // range at() throws.
    const Color color = kBoxColors.at(level - 1);
    const BoxModel model = Plain(parent);
    model.body.material->SetMainTexture(FaceTexture(color));
    // Plain always supplies numbers, so the pointer needs no check.
    model.numbers->material->SetMainTexture(NumberTexture(level, color));
    return model;
}

// Both Plain and FillLooks get the skin's material from here, under one name.
Asset<Material> BoxModel::SkinMaterial() {
    return Resources::Generated<Material>("skin", [] { return Material::Create("Box/Skin"); });
}

}  // namespace volleyn
