/*
 * Builds short particle effects from a small set of shared pieces. Each piece adds one child with
 * a particle system and returns it, so that a builder can still change single settings. In the two
 * bursts with a BoomEffect the order of calls decides the look: what is added before ColorSoFar
 * takes the box's colour, what follows keeps its own, and ScaleAll comes last to reach every
 * piece. Several pieces derive their radius and sizes from the speed they are given, so a stronger
 * effect stays in proportion.
 */
#include "scenes/look/Bursts.h"

#include "gameplay/box/BoomEffect.h"
#include "scenes/look/BoxFaces.h"
#include "scenes/look/Modelling.h"

namespace volleyn {
namespace {

using Shape = ParticleStyle::Shape;
using Facing = ParticleStyle::Facing;

const Curve kOpaque{{0, 1}};
// Size against the share of life: a shard that lives 0.5 s is full-grown after 0.075 s, still near
// that size at 0.3 s, and shrunk to nothing at its end.
const Curve kPopAndShrink{{0, 0.3f}, {0.15f, 1}, {0.6f, 0.85f}, {1, 0}};
// Ends at 1, so the size that is asked of a ring is the one it reaches last. It starts at 0.15 of
// that.
const Curve kSwell{{0, 0.15f, 2.6f}, {1, 1, 0}};
// The fade begins at 35% of the life. For a ring of 0.42 s that is after about 0.15 s.
const Curve kFadeLate{{0.35f, 1}, {1, 0}};

ParticleSystem& AddShards(GameObject& parent, int count, float speed) {
    const auto shard = Mesh::Shared("shard", [] { return Shapes::RoundedBox(Vec3(0.5f), 0.16f, 1); });
    return AddParticles(parent, "Shards",
                        {.burst = count,
                         .shape = Shape::Circle,
                         .radius = {0.15f, 0.3f},
                         .lift = {15, 55},
                         .lifetime = {0.5f, 0.8f},
                         .speed = {0.6f * speed, speed},
                         .size = {0.11f, 0.21f},
                         .angle = {0, 360},
                         .spin = {300, 700},
                         .gravity = {0, -6, 0},
                         .drag = 1.6f,
                         .sizeOverLife = kPopAndShrink,
                         .alphaOverLife = kOpaque,
                         .mesh = shard});
}

/// Everything that is there so far takes the box's colour.
BoomEffect& ColorSoFar(GameObject& burst) {
    // The list is taken from the children of this moment. Each must have a particle system, so a
    // burst can hold no other kind of child.
    auto& effect = burst.Add<BoomEffect>();
    for (GameObject* child : burst.Children()) effect.colorList.push_back(child->Require<ParticleSystem>());
    return effect;
}

// Reads the children anew, so pieces that came after ColorSoFar are scaled as well, though they
// are not coloured.
void ScaleAll(BoomEffect& effect) {
    for (GameObject* child : effect.Object().Children()) effect.scaleList.push_back(child->Require<ParticleSystem>());
}

}  // namespace

std::vector<Color> BrightColors() {
    // kBoxColors must hold at least this many entries, because the range is not checked against
    // its size.
    constexpr int kBrightCount = 8;
    return {kBoxColors.begin(), kBoxColors.begin() + kBrightCount};
}

ParticleSystem& AddFlash(GameObject& parent, float size, Color color) {
    // The material is made anew for each picture, so the depth setting below stays with this
    // flash.
    ParticleSystem& flash = AddParticles(
        parent, "Glow",
        {.burst = 1, .lifetime = {0.25f}, .size = {size}, .startColor = color, .sizeOverLife = Curve::Linear(0.6f, 1)});
    // Over everything, the box that it bursts from included.
    flash.material->SetInt("_ZTest", 0);
    // Above the fire of a bomb blast, which takes 1.
    flash.sortingOrder = 2;
    return flash;
}

ParticleSystem& AddShockwave(GameObject& parent, float size, Color color) {
    return AddParticles(parent, "Ring",
                        {.burst = 1,
                         .lifetime = {0.42f},
                         .size = {size},
                         .startColor = color,
                         .sizeOverLife = kSwell,
                         .alphaOverLife = kFadeLate,
                         .facing = Facing::Plane});
}

// Radius and size follow the speed: at 7.2, as in a first merge, streaks start 0.43 from the
// centre and measure 0.10 to 0.16.
ParticleSystem& AddStreaks(GameObject& parent, int count, float speed, Color color) {
    return AddParticles(parent, "Streak",
                        {.burst = count,
                         .shape = Shape::Circle,
                         .radius = {0.06f * speed},
                         .lift = {0, 25},
                         .lifetime = {0.28f, 0.45f},
                         .speed = {0.6f * speed, speed},
                         .size = {0.014f * speed, 0.022f * speed},
                         .startColor = color,
                         .drag = 6,
                         .sizeOverLife = kPopAndShrink,
                         .alphaOverLife = kOpaque,
                         .facing = Facing::Motion,
                         .aspect = 4});
}

ParticleSystem& AddStars(GameObject& parent, int count, float speed) {
    return AddParticles(parent, "Star",
                        {.burst = count,
                         .shape = Shape::Circle,
                         .radius = {0.05f * speed},
                         .lift = {15, 55},
                         .lifetime = {0.6f, 0.9f},
                         .speed = {0.6f * speed, speed},
                         .size = {0.04f * speed, 0.07f * speed},
                         .angle = {0, 72},
                         .spin = {-240, 240},
                         .drag = 3.5f,
                         .sizeOverLife = kPopAndShrink,
                         .alphaOverLife = kOpaque});
}

// Distances and speeds grow with the size while the times stay fixed, so a larger cloud is the
// same one enlarged. Its gravity points upwards, which lets the puffs rise.
ParticleSystem& AddPuffs(GameObject& parent, int count, float size, std::vector<Color> colors) {
    return AddParticles(parent, "Puff",
                        {.burst = count,
                         .shape = Shape::Circle,
                         .radius = {0.1f * size, 0.4f * size},
                         .lift = {5, 50},
                         .lifetime = {0.45f, 0.8f},
                         .speed = {2 * size, 5 * size},
                         .size = {0.6f * size, size},
                         .angle = {-40, 40},
                         .spin = {-60, 60},
                         .palette = std::move(colors),
                         .gravity = {0, 2 * size, 0},
                         .drag = 5,
                         .sizeOverLife = kPopAndShrink,
                         .alphaOverLife = {{0.7f, 1}, {1, 0}}});
}

ParticleSystem& AddConfetti(GameObject& parent, int count, float speed) {
    const auto slip = Mesh::Shared("confetti", [] { return Shapes::Box({0.5f, 0.3f, 0.04f}); });
    return AddParticles(parent, "Confetti",
                        {.burst = count,
                         .shape = Shape::Circle,
                         .lift = {30, 85},
                         .lifetime = {1.1f, 1.6f},
                         .speed = {0.35f * speed, speed},
                         .size = {0.012f * speed, 0.02f * speed},
                         .angle = {0, 360},
                         .spin = {300, 800},
                         .palette = BrightColors(),
                         .gravity = {0, -0.5f * speed, 0},
                         .drag = 3,
                         .sizeOverLife = {{0.8f, 1}, {1, 0}},
                         .alphaOverLife = kOpaque,
                         .mesh = slip});
}

// For a half-size of 0.9 the sparkles appear 1.2 to 1.4 from the centre. At 5 a second and at most
// 0.7 s of life, about three show at once.
ParticleSystem& AddTwinkle(GameObject& parent, float halfSize) {
    return AddParticles(parent, "Sparkle",
                        {.loop = true,
                         .rate = 5,
                         .radius = {1.35f * halfSize, 1.6f * halfSize},
                         .lifetime = {0.5f, 0.7f},
                         .size = {0.6f * halfSize, 1.1f * halfSize},
                         .spin = {-60, 60},
                         .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                         .alphaOverLife = kOpaque});
}

void BuildMergeBurst(GameObject& burst, int combo) {
    // Combo 1 gives 1.2 and combo 3 gives 1.5, so the third merge in a row throws 14 shards at up
    // to 6.3, inside a ring that grows to 2.7.
    const float strength = 1.2f + 0.15f * static_cast<float>(combo - 1);
    AddShockwave(burst, 1.8f * strength);
    AddShards(burst, 8 + 2 * combo, 4.2f * strength);
    AddStreaks(burst, 8 + 2 * combo, 6 * strength);
    // The ring, the shards and the streaks take the box's colour, while the flash and the extras
    // below keep theirs. Moving a piece across this line changes its colour.
    BoomEffect& effect = ColorSoFar(burst);
    AddFlash(burst, 1.4f * strength);
    if (combo >= 2) AddStars(burst, 2 * combo, 4.6f * strength);
    // The short delay lets the gold ring follow the first one instead of starting on top of it.
    if (combo >= 3) AddShockwave(burst, 2.1f * strength, kGold).delay = 0.08f;
    if (combo >= 4) AddConfetti(burst, 8 * combo, 9).lift = {15, 60};
    ScaleAll(effect);
}

void BuildCrumble(GameObject& burst) {
    AddShockwave(burst, 1.7f);
    AddShards(burst, 12, 3.4f).size = {0.2f, 0.36f};
    // Unlike in a merge, the streaks come after this line and stay white.
    BoomEffect& effect = ColorSoFar(burst);
    AddFlash(burst, 1.5f);
    AddStreaks(burst, 7, 5.5f);
    ScaleAll(effect);
}

void BuildSpeedSparks(GameObject& sparks) {
    // Turns the endless twinkle into a single wake: 0.6 s at 150 a second makes about 90 sparkles.
    ParticleSystem& wake = AddTwinkle(sparks, 0.9f);
    wake.size = {0.9f, 1.7f};
    wake.loop = false;
    wake.duration = 0.6f;
    wake.rate = 150;
    // Sparkles stay where they appeared while the object moves on, which leaves the trail.
    wake.worldSpace = true;
    wake.palette = {kNeon, kGold, Rgb(0x3D7BFF)};
    AddShockwave(sparks, 6, kNeon);
    AddFlash(sparks, 5, kNeon);
    AddStreaks(sparks, 14, 18, kGold);
}

ParticleSystem& AddArrivalSparks(GameObject& parent) {
    ParticleSystem& sparks = AddStars(parent, 9, 7);
    // The turn is set on the sparks' own object, which the other pieces leave to their parent.
    sparks.Object().SetLocalEuler(kEffectAngles);
    sparks.playOnEnable = false;
    // Keeps the sparks of one arrival in place when the object is moved on to the next.
    sparks.worldSpace = true;
    sparks.lifetime = {0.35f, 0.55f};
    return sparks;
}

}  // namespace volleyn
