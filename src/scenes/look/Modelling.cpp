/*
 * Puts meshes, materials and particle systems on new child objects, as the common base of the
 * models and effects. Plastic and the named meshes are shared between their users, while each
 * picture gets a material of its own that can be changed freely.
 */
#include "scenes/look/Modelling.h"

#include "platform/render/Texture.h"

namespace volleyn {

Asset<Material> Plastic() {
    // One material for all plastic models, so a change to it shows on every one of them.
    return Resources::Generated<Material>("plastic", [] { return Material::Create("Lit"); });
}

Asset<Material> PictureMaterial(std::string_view name, Color color) {
    return Material::Create("Unlit", Resources::Load<Texture>(fmt::format("Effects/{}", name)), color);
}

MeshRenderer& AddModel(GameObject& parent, std::string name, Asset<Mesh> mesh, Asset<Material> material) {
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

GameObject& AddProp(GameObject& parent, std::string name, const std::function<Geometry()>& make) {
    MeshRenderer& model = AddModel(parent, name, Mesh::Shared(name, make), Plastic());
    model.shadowMesh = model.mesh;
    return model.Object();
}

MeshRenderer& AddPicture(GameObject& parent, std::string_view name, Vec2 size, Color color) {
    const auto quad = Mesh::Shared("quad", [] { return Shapes::Quad(); });
    MeshRenderer& picture = AddModel(parent, std::string(name), quad, PictureMaterial(name, color));
    // The size is the object's scale on a shared unit quad, so a child of the picture would be
    // stretched along with it.
    picture.Object().SetLocalScale(Vec3(size, 1));
    return picture;
}

ParticleSystem& AddParticles(GameObject& parent, std::string name, ParticleStyle style) {
    auto& particles = parent.AddChild(name).Add<ParticleSystem>(std::move(style));
    // Asks the new system for the mesh, since the style has been moved from.
    particles.material = particles.mesh ? Plastic() : PictureMaterial(name);
    return particles;
}

GameObject& AddUpright(GameObject& parent, float height) {
    GameObject& upright = parent.AddChild("upright");
    upright.SetLocalPosition(kUp * height);
    upright.SetLocalEuler(kEffectAngles);
    return upright;
}

Geometry Polygon(const std::vector<Vec2>& outline) {
    Geometry plate;
    for (const Vec2 point : outline) plate.vertices.push_back({{point.x, 0, point.y}, kUp});
    // A fan around the first point: four points give the triangles 0 2 1 and 0 3 2. Fewer than
    // three points give none.
    for (std::uint32_t i = 2; i < outline.size(); ++i) plate.indices.insert(plate.indices.end(), {0, i, i - 1});
    return plate;
}

}  // namespace volleyn
