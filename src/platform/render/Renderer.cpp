/*
 * Gives a renderer without a material the "Lit" one, and holds the single roster that enabled
 * renderers join.
 */
#include "platform/render/Renderer.h"

namespace volleyn {

Material& Renderer::OwnMaterial() {
    if (!material) material = Material::Create("Lit");
    if (material.use_count() > 1) material = std::make_shared<Material>(*material);
    return *material;
}

Roster<Renderer>& Renderer::Running() {
    static Static<Roster<Renderer>> running;
    return running;
}

}  // namespace volleyn
