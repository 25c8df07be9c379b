/*
 * Paints each living particle of the object's system as one textured quad. The texture region is
 * chosen once for all of them, then each particle gets its own centre, direction, size and colour.
 * Without a system or particles it adds nothing.
 */
#include "platform/ui/ParticleGraphic.h"

#include <glm/trigonometric.hpp>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Painter.h"

namespace volleyn {
namespace {

Vec2 TopOf(const ParticleSystem::Particle& particle, ParticleSystem::Facing facing) {
    if (facing == ParticleSystem::Facing::Motion) return Normalized({Vec2(particle.velocity), 0});
    // The angle turns counterclockwise from straight up: 0 gives (0, 1), and 90 gives (-1, 0).
    return {-std::sin(glm::radians(particle.angle)), std::cos(glm::radians(particle.angle))};
}

}  // namespace

void ParticleGraphic::Awake() {
    Object().Rect();  // By which the cameras know that the system is not theirs.
}

void ParticleGraphic::Paint(Painter& painter) {
    const auto* system = Object().Get<ParticleSystem>();
    if (!system || system->Particles().empty()) return;
    // Chosen for the largest size a particle can have: 50 units on a sprite 100 wide, at a scale
    // factor of 2, ask for scale 1.
    const auto [texture, uv] = sprite ? sprite->RegionAt(system->size.max / sprite->Size().x * Canvas::ScaleFactor())
                                      : Atlas::Shared().White();

    for (const ParticleSystem::Particle& particle : system->Particles()) {
        const Vec2 center = system->worldSpace ? Object().InverseTransformPoint(particle.position) : particle.position;
        const Vec2 top = TopOf(particle, system->facing) * particle.size / 2.0f;
        // The right axis is taken before the aspect is applied, so the aspect stretches the height
        // alone: size 10 with aspect 2 is 10 wide and 20 tall.
        const Vec2 right(top.y, -top.x), up = top * system->aspect;
        const Painter::Corner corners[] = {{center - right - up, uv.min},
                                           {center - right + up, {uv.min.x, uv.max.y}},
                                           {center + right + up, uv.max},
                                           {center + right - up, {uv.max.x, uv.min.y}}};
        // The painter multiplies the graphic's alpha in by itself, so only its red, green and blue
        // are passed on.
        painter.SetColor(particle.color * WithAlpha(color, 1));
        painter.Fan(corners, *texture);
    }
}

}  // namespace volleyn
