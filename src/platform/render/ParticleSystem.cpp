/*
 * Simulates particles in steps of kFrameTime and turns them into quads or meshes for a DrawQueue.
 * Play only resets counters; LateUpdate emits through RunEmission, then advances the particles and
 * erases those that have reached their lifetime. Submit reads the result and changes nothing. The
 * worldSpace flag decides the space in which positions, velocities and sizes are stored, and Emit,
 * LateUpdate and Submit must agree on it.
 */
#include "platform/render/ParticleSystem.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/Clock.h"
#include "platform/render/DrawQueue.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

// Shared by the systems, so that two with the same style do not wake with the same seed.
Static<Random> seeds;

DrawQueue::Quad Picture(Vec3 center, Quat rotation, Vec2 size, Color color) {
    const auto corner = [&](Vec2 uv) {
        return Geometry::Vertex{center + rotation * Vec3((uv - 0.5f) * size, 0), kUp, uv, color};
    };
    return {corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})};
}

}  // namespace

void ParticleSystem::Awake() {
    random.Seed(seeds->Next());
    // Room for overlapping bursts and the steady flow. With a looping burst of 10, a longest
    // lifetime of 2, a duration of 1 and a rate of 5, this is 10 * 3 + 5 * 2, plus 2 to spare: 42.
    particles.reserve(static_cast<std::size_t>(burst * (loop ? 1 + lifetime.max / duration : 1) + rate * lifetime.max) +
                      2);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    emitting = true;
    // A negative count is the delay: RunEmission returns early until it has climbed to 0.
    frame = delay > 0 ? -FramesIn(delay) : 0;
    owed = 0;
}

void ParticleSystem::LateUpdate() {
    if (emitting) RunEmission();
    if (particles.empty()) return;
    // Stored world positions need the object's scale applied to gravity here. Local ones get the
    // scale in Submit, but need gravity turned from the world's axes into the object's.
    const Vec3 acceleration = worldSpace ? gravity * Object().Scale().x : glm::inverse(Object().Rotation()) * gravity;
    const Quat turn = AngleAxis(swirl * kFrameTime, kForward);
    for (Particle& particle : particles) Advance(particle, acceleration, turn);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission() {
    if (frame++ < 0) return;
    // The fraction left over is carried to later frames: at 0.4 a frame, the third frame reaches
    // 1.2, emits one and keeps 0.2. The count was raised just above, so 1 marks a run's first
    // frame.
    owed += rate * kFrameTime + static_cast<float>(frame == 1 ? burst : 0);
    for (; owed >= 1; --owed) Emit();
    if (frame < FramesIn(duration)) return;
    // A looping run restarts at 0, so the delay is not repeated.
    frame = 0;
    emitting = loop;
}

Ray ParticleSystem::DrawStart() {
    if (shape == Shape::Box) return {random.Between(-extent, extent), kForward};
    const float distance = Draw(radius);
    if (shape == Shape::Sphere) {
        const Vec3 out = Normalized(random.InsideUnitSphere());
        return {out * distance, out};
    }
    const Vec3 out = AngleAxis(random.Float(0, 360), kForward) * kRight;
    // A tilt of 0 degrees sends the particle straight outwards, one of 90 straight along z.
    const float tilt = glm::radians(Draw(lift));
    return {out * distance, out * std::cos(tilt) + kForward * std::sin(tilt)};
}

void ParticleSystem::Emit() {
    const Ray start = DrawStart();
    // Size and colour stay at zero here; Advance fills them in later in the same LateUpdate.
    Particle& particle = particles.emplace_back(Particle{.position = start.origin,
                                                         .velocity = start.direction * Draw(speed),
                                                         .angle = Draw(angle),
                                                         .lifetime = Draw(lifetime),
                                                         .startSize = Draw(size),
                                                         .startColor = startColor,
                                                         .spin = Draw(spin)});
    if (!palette.empty()) particle.startColor *= palette[random.Below(static_cast<int>(palette.size()))];
    if (mesh) particle.axis = Normalized(random.InsideUnitSphere());
    if (!worldSpace) return;
    particle.position = Object().TransformPoint(particle.position);
    // The w of 0 keeps the object's position out of the velocity, while its turn and scale still
    // apply.
    particle.velocity = Object().LocalToWorld() * Vec4(particle.velocity, 0);
    particle.startSize *= Object().Scale().x;
}

void ParticleSystem::Advance(Particle& particle, Vec3 acceleration, Quat turn) const {
    particle.age += kFrameTime;
    // Dividing slows without ever reversing, however large a positive drag is: a product of 1
    // halves the speed.
    particle.velocity = turn * (particle.velocity + acceleration * kFrameTime) / (1 + drag * kFrameTime);
    // The position is turned too, so swirling particles circle the origin of the space they are
    // stored in.
    particle.position = turn * particle.position + particle.velocity * kFrameTime;
    particle.angle += particle.spin * kFrameTime;
    const float lived = Clamp01(particle.age / particle.lifetime);
    particle.size = particle.startSize * sizeOverLife(lived);
    particle.color = particle.startColor * WithAlpha(kWhite, alphaOverLife(lived));
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    if (particles.empty() || Object().HasRect()) return;
    const Mat4 toWorld = worldSpace ? Mat4(1) : Object().LocalToWorld();
    // In world space the matrix is the identity and this is 1, because Emit has already scaled the
    // size.
    const float scale = glm::length(toWorld[1]);
    const Quat plane = facing == Facing::Plane ? Object().Rotation() : queue.Viewer().rotation;
    for (const Particle& particle : particles) {
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        const float width = particle.size * scale;
        if (mesh) {
            const Mat4 placed =
                glm::translate(Mat4(1), center) * glm::mat4_cast(AngleAxis(particle.angle, particle.axis));
            queue.Add(*mesh, *material, sortingOrder, glm::scale(placed, Vec3(width)), particle.color);
            continue;
        }
        // With Motion the velocity sets the picture's top, so the particle's angle and spin have
        // no effect on it.
        const Quat rotation = facing == Facing::Motion
                                  ? LookRotation(plane * kForward, toWorld * Vec4(particle.velocity, 0))
                                  : plane * AngleAxis(particle.angle, kForward);
        queue.Add(Picture(center, rotation, {width, width * aspect}, particle.color), *material, sortingOrder);
    }
}

}  // namespace volleyn
