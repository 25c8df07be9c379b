#pragma once

#include <span>
#include <vector>

#include "platform/math/Curve.h"
#include "platform/math/Random.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace volleyn {

/// What a ParticleSystem emits. Lengths are in its object's own units, so scaling the object scales the effect.
struct ParticleStyle {
    /// Each particle draws its own value from the range.
    struct Range {
        float min = 0;
        float max = min;
    };

    enum class Shape {
        Sphere,
        /// Outwards in the xy plane, tilted towards z by an angle from `lift`.
        Circle,
        /// Anywhere in a box of half-size `extent`, along z.
        Box,
    };

    /// How a picture is turned.
    enum class Facing {
        Camera,
        /// Towards the camera, with its top along its motion.
        Motion,
        /// It lies in the object's xy plane.
        Plane,
    };

    bool playOnEnable = true;
    bool loop = false;
    float delay = 0;
    float duration = 1;
    /// Particles at the start of each run, and particles a second during it.
    int burst = 0;
    float rate = 0;
    /// Particles stay behind when the object moves.
    bool worldSpace = false;

    Shape shape = Shape::Sphere;
    /// The distance from the middle at which a Sphere or a Circle emits.
    Range radius;
    Range lift;
    Vec3 extent{};

    Range lifetime{1};
    Range speed;
    Range size{1};
    Range angle;
    Range spin;
    Color startColor = kWhite;
    /// When there are any, each particle takes one of them, times the start colour.
    std::vector<Color> palette;

    /// Along the world's axes.
    Vec3 gravity{};
    /// The rate at which speed is lost, a second.
    float drag = 0;
    /// Degrees a second about the z axis.
    float swirl = 0;
    /// Factors, by the share of its lifetime that a particle has lived.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife = Curve::Linear(1, 0);

    Facing facing = Facing::Camera;
    /// A picture's height over its width.
    float aspect = 1;
    /// Drawn for each particle in place of a picture.
    Asset<Mesh> mesh;
};

/// Emits short-lived pictures or meshes. The cameras leave a system on an interface element alone: its canvas draws it.
class ParticleSystem : public Renderer, public ParticleStyle {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleStyle style) : ParticleStyle(std::move(style)) {}

    struct Particle {
        /// In the object's space, or the world's when `worldSpace` is set.
        Vec3 position{};
        Vec3 velocity{};
        /// Its present width, colour and turn in degrees.
        float size = 0;
        Color color{};
        float angle = 0;

        float age = 0;
        float lifetime = 0;
        float startSize = 0;
        Color startColor{};
        float spin = 0;
        /// What a mesh turns about.
        Vec3 axis{};
    };

    /// Starts the emission from its beginning.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return emitting || !particles.empty(); }
    std::span<const Particle> Particles() const { return particles; }

    void Submit(DrawQueue& queue) const override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void RunEmission();
    void Emit();
    Ray DrawStart();
    float Draw(Range range) { return random.Float(range.min, range.max); }
    void Advance(Particle& particle, Vec3 acceleration, Quat turn) const;

    std::vector<Particle> particles;
    Random random;
    bool emitting = false;
    /// Into the present run; negative during the delay.
    int frame = 0;
    float owed = 0;
};

}  // namespace volleyn
