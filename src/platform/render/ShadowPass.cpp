/*
 * Draws the casters twice into a sharp map and blurs that into a soft one, which stays bound.
 * Without a shadow area it returns before touching any GL state.
 */
#include "platform/render/ShadowPass.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/Light.h"
#include "platform/render/ViewUniforms.h"

namespace volleyn {

int ShadowPass::Draw(const std::vector<DrawQueue::Caster>& casters) {
    const Lighting& light = Light::Current();
    if (!light.shadowArea) return 0;

    sharpTarget.Bind(sharp);
    ClearTarget(kClear);
    // Taking the maximum keeps overlapping casters from adding up, and lets red and green share
    // the map.
    glBlendEquation(GL_MAX);
    int calls = Flatten(casters, *light.shadowArea, light.direction, {1, 0, 0, 1});
    calls += Flatten(casters, *light.shadowArea, -kUp, {0, 1, 0, 1});
    glBlendEquation(GL_FUNC_ADD);

    softTarget.Bind(soft);
    calls += queue.Cover(*blurMaterial, sharp);
    soft.Bind(ViewUniforms::kShadowUnit);
    return calls;
}

int ShadowPass::Flatten(const std::vector<DrawQueue::Caster>& casters, const Rect& area, Vec3 direction,
                        Color channel) {
    // The shift for each unit of height: a direction of (1, -2, 0) gives 0.5, so a point 4 up
    // lands 2 along x. The light must point downwards.
    const Vec2 slide = Vec2(direction.x, direction.z) / -direction.y;
    const Mat4 ontoGround{{1, 0, 0, 0}, {slide, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
    queue.Begin({});
    for (const auto& [mesh, transform] : casters) queue.Add(*mesh, *castMaterial, 0, transform, channel);
    return queue.Draw(glm::ortho(area.min.x, area.max.x, area.min.y, area.max.y) * ontoGround);
}

}  // namespace volleyn
