/*
 * Models and animates the items that a player can use, each built from simple shapes, pictures and
 * particles. Geometry is first put together around a convenient origin, such as the grip of the
 * mallet, and then hung below the caller's object, whose own place and scale are left alone.
 * Motion comes from animator states that set a pose from the time, or from loops. Effects that
 * belong to a moment sit under a child that is switched on for it.
 */
#include "scenes/look/ItemLook.h"

#include "scenes/look/Bursts.h"
#include "scenes/look/Modelling.h"

namespace volleyn {
namespace {

constexpr Color kToyRed = Rgb(0xFF4D4D);
constexpr Color kWood = Rgb(0xE0A060);
constexpr Color kCharcoal = Rgb(0x3C4360);
constexpr Vec3 kAlongX{0, 0, 90};
constexpr Vec3 kAlongZ{90, 0, 0};

constexpr float kHandleLength = 3.1f;
constexpr float kHeadHalfHeight = 1.05f;

/// Held at the origin, with its head towards -x.
Geometry Mallet() {
    const Geometry cap = Shapes::Cylinder(0.8f, 0.2f, 0.14f).Painted(kGold);
    // The caps are 0.2 to a side and centred at 0.85, so their outer faces lie at 1.05, which is
    // kHeadHalfHeight.
    const Geometry head = Shapes::Cylinder(0.7f, 0.8f, 0.1f).Painted(kToyRed) +
                          cap.Moved(kUp * (kHeadHalfHeight - 0.2f)) + cap.Moved(-kUp * (kHeadHalfHeight - 0.2f)) +
                          Shapes::Cylinder(0.73f, 0.1f, 0.04f);
    const Geometry handle =
        Shapes::Cylinder(0.16f, kHandleLength / 2, 0.05f, 12).Painted(kWood).Moved(kUp * kHandleLength / 2.0f) +
        Shapes::Cylinder(0.23f, 0.6f, 0.12f, 12).Painted(Rgb(0x3D7BFF)).Moved(kUp * 0.45f) +
        Shapes::Sphere(0.3f, 12).Painted(kGold).Moved(-kUp * 0.2f);
    // The handle is built upwards from the origin and then tipped over to meet the head 3.1 away.
    // The grip thus stays at the origin and becomes the pivot of the swing.
    return head.Moved(-kRight * kHandleLength) + handle.Turned(kAlongX);
}

Geometry Bomb() {
    // The path is a quarter circle that starts 0.25 to the side and 0.85 up, and comes down to the
    // top of the bomb.
    const Geometry fuse =
        Shapes::Sweep(Shapes::Arc({}, 0.04f, 0, 360, 6), Shapes::Arc({0.25f, 0.6f}, 0.25f, 90, 180, 4));
    return Shapes::Sphere(0.5f).Painted(kCharcoal) + Shapes::Cylinder(0.505f, 0.07f, 0.02f).Painted(kToyRed) +
           Shapes::Cylinder(0.17f, 0.1f, 0.04f, 12).Moved(kUp * 0.52f).Painted(kGold) +
           fuse.Turned(kEffectAngles).Painted(Rgb(0xC89A62));
}

/// A row of blocks in two colours that fills a box.
Geometry Striped(Vec3 halfSize, Color even, Color odd) {
    constexpr int kBlocks = 9;
    // Blocks are a little wider than their share, so that neighbours overlap and their rounded
    // edges leave no gaps. With a halfSize.x of 4.5 the centres run from -4 to 4 in steps of 1,
    // and each block reaches 0.53 to either side.
    const float half = halfSize.x / kBlocks;
    const Geometry block = Shapes::RoundedBox({half * 1.06f, halfSize.y, halfSize.z}, 0.1f);
    Geometry row;
    for (int i = 0; i < kBlocks; ++i) {
        row += block.Painted(i % 2 ? odd : even).Moved(kRight * (half * static_cast<float>(2 * i + 1) - halfSize.x));
    }
    return row;
}

/// The object grows into view whenever it is switched on.
void PopIn(GameObject& object, Vec3 from) {
    constexpr float kDuration = 0.25f;
    const auto pose = [&object, from](float time) {
        // OutBack runs slightly past 1 before it settles, which gives the pop. A start of 1 on an
        // axis leaves that axis still.
        object.SetLocalScale(mix(from, Vec3(1), Ease::OutBack(time / kDuration)));
    };
    object.Add<Animator>().AddState("PopIn", {.duration = kDuration, .pose = pose});
}

void AddVortex(GameObject& well, float size, Vec3 position, float period) {
    GameObject& disc = AddPicture(well, "Vortex", Vec2(size)).Object();
    disc.SetLocalPosition(position);
    Loop(disc, period, [&disc](float turn) { disc.SetLocalEuler({0, 0, 360 * turn}); });
}

}  // namespace

void DressHammer(GameObject& hammer) {
    constexpr float kRaised = -62;
    GameObject& arm = hammer.AddChild("arm");
    // Turns about the point of impact, so the handle comes in at an angle and the head still lands
    // on that point.
    arm.SetLocalEuler({0, 32, 0});
    GameObject& mallet = AddProp(arm, "mallet", Mallet);
    // The head lies 3.1 towards -x from the grip, so this brings it over the origin. At an angle
    // of 0 its lower face just touches the table.
    mallet.SetLocalPosition({kHandleLength, kHeadHalfHeight, 0});

    GameObject& impact = AddUpright(hammer, 0.9f);
    AddShockwave(impact, 9, kGold);
    AddPuffs(impact, 12, 1.3f, {kWhite}).lift = {0, 15};
    AddStars(impact, 10, 11);
    AddStreaks(impact, 16, 14, Rgb(0xFF9F1C));

    const auto swing = [&](float time) {
        // The mallet leans back from -25 to -62 degrees by 0.75 s, holds until 0.8 s, and falls to
        // 0 exactly as the state ends at 1 s.
        const float windUp = mix(-25.0f, kRaised, Ease::InOut(Ease::Phase(time, 0.1f, 0.75f)));
        // Switched off during the swing, so that switching it on in the rebound sets the effects
        // off again for each blow.
        impact.SetActive(false);
        mallet.SetLocalScale(Ease::OutBack(Ease::Phase(time, 0, 0.3f)));
        mallet.SetLocalEuler({0, 0, windUp * (1 - Ease::In(Ease::Phase(time, 0.8f, 1)))});
    };
    const auto rebound = [&](float time) {
        impact.SetActive(true);
        mallet.SetLocalScale(1 - Ease::In(Ease::Phase(time, 0.5f, 0.85f)));
        // Starts at 0, where the swing ended, so the two states join without a jump. The mallet
        // lifts to about -43 degrees and shrinks away meanwhile.
        mallet.SetLocalEuler({0, 0, kRaised * 0.7f * Ease::Out(Ease::Phase(time, 0.08f, 0.7f))});
    };
    hammer.Add<Animator>()
        .AddState("H_Chuizi1", {.duration = 1, .pose = swing})
        .AddState("H_Chuizi2", {.duration = 0.85f, .pose = rebound});
}

void DressBlackHole(GameObject& hole) {
    GameObject& well = AddUpright(hole, 0.03f);
    AddVortex(well, 6.6f, {}, 2.4f);
    // The boxes soon cover the one on the table, so another floats above them on the same line of sight.
    AddVortex(well, 2.8f, {0, 1.25f, 2}, 0.9f);
    // The negative speed draws the streaks inwards: in 0.6 s they cover about 2.4 of the 2.6 to
    // 3.2 that they start from the centre, while the swirl bends their path.
    AddParticles(well, "Streak",
                 {.loop = true,
                  .rate = 45,
                  .shape = ParticleStyle::Shape::Circle,
                  .radius = {2.6f, 3.2f},
                  .lift = {-14, -8},
                  .lifetime = {0.6f},
                  .speed = {-4},
                  .size = {0.08f, 0.14f},
                  .palette = {Rgb(0xFF7BE0), Rgb(0x8D5BFF), kNeon},
                  .swirl = 120,
                  .alphaOverLife = {{0, 0}, {0.3f, 1}, {0.8f, 1}, {1, 0}},
                  .facing = ParticleStyle::Facing::Motion,
                  .aspect = 5})
        .Object()
        .SetLocalPosition(kForward * 1.5f);

    constexpr float kDuration = 0.6f;
    const auto open = [&well](float time) { well.SetLocalScale(Ease::OutBack(time / kDuration)); };
    // Opening played backwards: 0.1 s into the close, the hole has the pose of 0.5 s into the
    // opening.
    const auto close = [=](float time) { open(kDuration - time); };
    hole.Add<Animator>()
        .AddState("HoleOpen", {.duration = kDuration, .pose = open})
        .AddState("HoleDisapeared", {.duration = kDuration, .pose = close});
}

void DressBomb(GameObject& model) {
    GameObject& bomb = AddProp(model, "bomb", Bomb);
    bomb.SetLocalEuler({70, 35, 0});
    Motion::Pulse(bomb, 0.4f, 0.05f);
    ParticleSystem& spark = AddTwinkle(bomb, 0.4f);
    // Just at the tip of the fuse. As a child of the bomb, the spark follows its tilt and its
    // pulse.
    spark.Object().SetLocalPosition({0.28f, 0.86f, 0});
    spark.rate = 40;
    // The sparks leave from one point instead of from a band around the body.
    spark.radius = {};
    spark.speed = {0.2f, 1.2f};
    spark.lifetime = {0.2f, 0.35f};
    spark.palette = {kGold, Rgb(0xFF7A1C), Rgb(0xFFF2A8)};
}

void DressBombBlast(GameObject& blast) {
    GameObject& upright = AddUpright(blast, 0.8f);
    AddShockwave(upright, 8, Rgb(0xFF9F1C));
    AddPuffs(upright, 9, 1.7f, {Rgb(0x6E6A7C), Rgb(0x9A94A4)}).delay = 0.05f;
    ParticleSystem& fire = AddPuffs(upright, 12, 1.35f, {Rgb(0xFF6A1C), Rgb(0xFFA41C), Rgb(0xFFE04A)});
    fire.lifetime = {0.3f, 0.55f};
    // Draws the fire over the smoke and below the flash.
    fire.sortingOrder = 1;
    AddStreaks(upright, 20, 15, kGold);
    AddFlash(upright, 6, Rgb(0xFFF6C8));
}

void DressPushRod(GameObject& rod, Vec3 halfSize) {
    // The mesh is kept under its name, so the half-size of the first rod shapes all later ones
    // too.
    PopIn(AddProp(rod, "pushRod",
                  [=] {
                      constexpr float kReach = 6;
                      // The rod runs from the middle of the bar to 12 behind it. The collar starts
                      // 0.05 inside the bar's back face, so no gap shows between them.
                      const Geometry piston =
                          Shapes::Cylinder(0.15f, kReach, 0.02f, 12).Painted(kSteel).Moved(kUp * kReach) +
                          Shapes::Cylinder(0.26f, 0.3f, 0.08f, 12).Painted(kToyRed).Moved(kUp * (halfSize.z + 0.25f));
                      return Striped(halfSize, kGold, kCharcoal) +
                             piston.Turned(kAlongZ).Moved(kRight * halfSize.x * 0.45f) +
                             piston.Turned(kAlongZ).Moved(-kRight * halfSize.x * 0.45f);
                  }),
          {0.2f, 1, 1});
}

// A field of force: the boxes must stay in sight below it.
void DressPushBar(GameObject& bar, Vec3 halfSize) {
    const Vec2 half{halfSize.x, halfSize.z};
    GameObject& underside = AddUpright(bar, -halfSize.y);
    AddPicture(underside, "ForceField", half * 2.0f);
    const Geometry frame = Shapes::Sweep(Shapes::Arc({}, 0.12f, 0, 360, 8), Shapes::RoundedOutline(half, 0.4f, 4));
    // The outline lies flat on y = 0, but the parent's z axis points up, so the frame is turned to
    // match. Its mesh is made for each bar and follows the half-size given.
    AddModel(underside, "frame", Mesh::Create(frame.Turned(kAlongZ).Painted(Rgb(0xFF7BE0))), Plastic());
}

void DressSweeper(GameObject& sweeper, Vec3 halfSize) {
    AddProp(sweeper, "sweeper", [=] {
        // Two layers share the height: the board fills the upper half and the striped row the
        // lower one. The row is built along x and turned to run along z, a fifth wider than the
        // board.
        const Vec3 half = halfSize * Vec3(1, 0.5f, 1);
        return Shapes::RoundedBox(half, 0.1f).Painted(kWood).Moved(kUp * half.y) +
               Striped({half.z, half.y, 1.2f * half.x}, kGold, Rgb(0xFFE08A)).Turned({0, 90, 0}).Moved(-kUp * half.y);
    });
}

void DressSpeedZone(GameObject& zone, Vec2 halfSize) {
    constexpr int kArrows = 3;
    GameObject& pad = zone.AddChild("pad");
    // Set in world space from the zone's position at this moment. A zone that is raised later
    // takes its pad along.
    pad.SetPosition(Flat(zone.Position()) + kUp * 0.02f);
    PopIn(pad, Vec3(0));
    const std::vector<Vec2> outline = Shapes::RoundedOutline(halfSize, 0.25f, 4);
    const Geometry plate = Polygon(outline).Painted(Rgb(0x1490FF, 0.7f)) +
                           Shapes::Sweep({{0.03f, 0}, {-0.04f, 0}}, outline).Painted(kNeon);
    const auto paint = Material::Create("Unlit");
    // The see-through plate has to be drawn before the arrows that lie on it, or it would cover or
    // tint them.
    paint->renderQueue = RenderQueue::kTransparent - 1;
    AddModel(pad, "plate", Mesh::Create(plate), paint);

    const float width = 1.3f * std::min(halfSize.x, halfSize.y);
    for (int i = 0; i < kArrows; ++i) {
        MeshRenderer& arrow = AddPicture(pad, "Chevron", {width, 0.75f * width});
        arrow.Object().SetLocalEuler(kAlongZ);
        Loop(arrow.Object(), 0.8f, [&arrow, i, reach = halfSize.y - 0.05f * width](float turn) {
            // The arrows are a third of the way apart, and each starts again at the back after
            // reaching the front.
            const float along = glm::fract(turn + static_cast<float>(i) / kArrows);
            arrow.Object().SetLocalPosition(kForward * mix(-reach, reach, along));
            // Half a sine is 0 at both ends of the way, so the jump back to the start is not seen.
            // The factor and the clamp keep an arrow at full strength from about 0.21 to 0.79 of
            // the way.
            arrow.material->SetMainColor(WithAlpha(kWhite, Clamp01(1.6f * Wave(along / 2))));
        });
    }
}

}  // namespace volleyn
