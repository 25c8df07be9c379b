/*
 * Hangs the target box in the top bar and prepares what a win plays. BuildTargetDisplay puts the
 * box, its badge with the lock, and the last two way points under one display object, so they move
 * together when TopBarPin shifts it to suit the screen. The first way point and the win effects
 * hang from the level's object instead and keep their place at a resize. The lock's motion is a
 * set of pure functions of time that share one pose function, so no state inherits a leftover from
 * another.
 */
#include "scenes/look/TargetLook.h"

#include "gameplay/box/BoxTarget.h"
#include "gameplay/level/LevelCtrl.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scenes/look/BoxModel.h"
#include "scenes/look/Bursts.h"
#include "scenes/look/Modelling.h"
#include "scenes/table/Table.h"

namespace volleyn {
namespace {

/// In the gap of the top bar, in design units from the top of the screen.
constexpr float kDisplayDrop = 186;
constexpr float kDisplayDistance = 13;
constexpr float kDisplayScale = 0.29f;
/// What the win flight multiplies a way point's scale by, for a plain box.
constexpr float kFlightScale = 1.13f;
// Turns y up the screen and z away from the camera, whose sight line falls about 58 degrees. It
// must follow any change to the camera's tilt.
constexpr Vec3 kFacingCamera{59, 0, 0};
constexpr Vec3 kShowcase{0, 8.3f, -3.7f};

/// Keeps its object in the top bar at any shape of screen. It does not follow the camera's shakes, which are brief.
class TopBarPin : public Component {
    // A scene is drawn once before its first update.
    void Start() override { LateUpdate(); }

    // The exchange stores the new size and yields the old one, so the work is done only after a
    // change of size. Without a camera the test stops before the exchange, and the next frame
    // tries again.
    void LateUpdate() override {
        const Camera* camera = Camera::Main();
        if (!camera || std::exchange(pinnedFor, Screen::Size()) == Screen::Size()) return;
        // Half the width and the full height, less the drop: at 1080 by 1920 and a canvas scale of
        // 1 this is (540, 1734).
        const Vec2 point = Vec2(pinnedFor) * Vec2(0.5f, 1) - Vec2(0, kDisplayDrop * Canvas::ScaleFactor());
        const Ray ray = camera->ScreenRay(point);
        // The distance counts along the camera's forward axis, and the division turns it into a
        // length along the slanted ray. At 60 degrees off the axis, 13 becomes 26. The display
        // thus stays at one depth and keeps its apparent size.
        Object().SetPosition(ray.At(kDisplayDistance / glm::dot(ray.direction, camera->Object().Forward())));
    }

    IVec2 pinnedFor{};
};

GameObject& AddPlace(GameObject& parent, std::string name, Vec3 position, float scale, Vec3 angles = {}) {
    GameObject& place = Table::AddPlace(parent, std::move(name), position);
    place.SetLocalScale(scale);
    place.SetLocalEuler(angles);
    return place;
}

BoxTarget& AddTargetBox(GameObject& display) {
    GameObject& object = AddPlace(display, "targetBoxObj", {}, kDisplayScale);
    GameObject& sway = object.AddChild("sway");
    const BoxModel plain = BoxModel::Plain(sway), jewel = BoxModel::Jewel(sway);
    plain.body.shadowMesh = jewel.body.shadowMesh = nullptr;
    // Brings the jewel to the plain box's half size, so that a change of form does not change the
    // size.
    jewel.body.Object().SetLocalScale(BoxModel::kPlainHalfSize / BoxModel::kJewelHalfSize);
    Loop(sway, 5, [&sway](float turn) {
        // This overwrites the last frame's rotation and must come before Rotate, or the roll would
        // pile up from frame to frame.
        sway.SetLocalEuler({-26 + 4 * Wave(2 * turn), 0, 0});
        sway.Rotate(AngleAxis(14 * Wave(turn), kForward));
    });

    auto& target = object.Add<BoxTarget>();
    target.normalObj = plain.body.Object();
    target.normalMesh = plain.body;
    target.normalNumMeshList = {plain.numbers};
    target.skinObj = plain.skin;
    target.colorObj = jewel.body.Object();
    target.numMeshList = {jewel.numbers};
    return target;
}

Geometry LockBody() {
    constexpr Color kKeyhole = Rgb(0x7A4A12);
    const Geometry hole = Shapes::Cylinder(0.2f, 0.05f, 0.02f, 12).Turned({90, 0, 0}).Moved({0, 0.12f, 0}) +
                          Shapes::Box({0.08f, 0.22f, 0.05f}).Moved({0, -0.14f, 0});
    return Shapes::RoundedBox({0.85f, 0.7f, 0.36f}, 0.3f).Painted(kGold) + hole.Moved({0, 0, -0.35f}).Painted(kKeyhole);
}

/// Its origin is in its left leg, which it swings about.
Geometry Shackle() {
    std::vector<Vec2> path = Shapes::Arc({0.5f, 0.85f}, 0.5f, 0, 180, 8);
    // The right leg ends at 0.45 while the left runs on down to 0, so a short lift frees the right
    // one.
    path.insert(path.begin(), {1, 0.45f});
    path.push_back({0, 0});
    return Shapes::Sweep(Shapes::Arc({}, 0.16f, 0, 360, 8), path).Turned({-90, 0, 0}).Painted(kSteel);
}

Animator& AddLock(GameObject& badge) {
    constexpr float kScale = 0.15f;
    constexpr Vec3 kRest{0.37f, -0.3f, -0.5f};
    GameObject& lock = badge.AddChild("lockAni");
    AddModel(lock, "body", Mesh::Shared("lock", LockBody), Plastic());
    GameObject& shackle = AddModel(lock, "shackle", Mesh::Shared("shackle", Shackle), Plastic()).Object();

    // `open` lifts and swings the shackle; `gone` lets the lock fall away.
    const auto pose = [&lock, &shackle, kRest](float open, float gone, float tilt, float size) {
        // The lift is complete at half of `open`, while the swing starts at 0.4. At 0.5 the
        // shackle is up by the full 0.4 and has turned about 30 of its 180 degrees.
        shackle.SetLocalPosition({-0.5f, 0.1f + 0.4f * Clamp01(2 * open), 0});
        shackle.SetLocalEuler({0, 180 * Ease::Phase(open, 0.4f, 1), 0});
        // The drop grows with the square, as in a real fall: halfway it is 0.3 of 1.2, while the
        // drift is already half done.
        lock.SetLocalPosition(kRest + Vec3(0.3f * gone, -1.2f * gone * gone, 0));
        lock.SetLocalEuler({0, 0, tilt - 70 * gone});
        lock.SetLocalScale(kScale * size * (1 - Ease::In(gone)));
    };
    // The swing fades out within 0.6 seconds, and the lock then hangs at -8 degrees for the rest
    // of the 4 second loop.
    const auto rattle = [=](float time) { pose(0, 0, -8 + 12 * Wave(5 * time) * (1 - Ease::Phase(time, 0, 0.6f)), 1); };
    const auto open = [=](float time) {
        pose(Ease::Phase(time, 0.1f, 0.5f), Ease::Phase(time, 0.8f, 1.4f), -8,
             1 + 0.7f * Ease::OutBack(Ease::Phase(time, 0, 0.3f)));
    };
    // The lock has no size until 1.2 seconds, pops up with its shackle open, and closes it from
    // 1.6 to 2. It ends at the tilt about which the next state rattles.
    const auto recover = [=](float time) {
        pose(1 - Ease::Phase(time, 1.6f, 2), 0, -8, Ease::OutBack(Ease::Phase(time, 1.2f, 1.6f)));
    };
    return lock.Add<Animator>()
        .AddState("M_Lock_Nor", {.duration = 4, .loop = true, .pose = rattle})
        .AddState("M_Lock_Open", {.duration = 1.4f, .pose = open})
        .AddState("M_Lock_Recovery", {.duration = 2, .pose = recover, .next = "M_Lock_Nor"});
}

/// Around the winning box, at its scale.
void BuildGlory(GameObject& glory) {
    AddParticles(glory, "Rays",
                 {.burst = 1,
                  .lifetime = {4},
                  .size = {7},
                  .spin = {50},
                  .startColor = kGold,
                  .sizeOverLife = {{0, 0.2f}, {0.06f, 1}},
                  .alphaOverLife = {{0, 1}}});
    AddStars(glory, 14, 13).Object().SetLocalEuler(kEffectAngles);
    AddTwinkle(glory, 1.1f).rate = 22;
    glory.SetActive(false);
}

/// In front of the camera, with its z axis up the screen.
void BuildFireworks(GameObject& sky) {
    struct Rocket {
        Vec2 place;
        float delay;
        Color color;
    };
    constexpr Rocket kRockets[] = {{{0, 3.6f}, 0, kGold},
                                   {{-1.3f, 1.9f}, 0.25f, Rgb(0xFF5DA2)},
                                   {{1.3f, 0.8f}, 0.5f, kNeon},
                                   {{-0.7f, -1.1f}, 0.75f, Rgb(0x6BE675)}};
    for (const auto& [place, delay, color] : kRockets) {
        GameObject& rocket = AddPlace(sky, "rocket", Vec3(place, 0), 1);
        for (ParticleSystem* part :
             {&AddFlash(rocket, 2), &AddStreaks(rocket, 22, 7.5f, color), &AddStars(rocket, 8, 4.5f)}) {
            // The three parts of a rocket share its delay, so they go off as one.
            part->delay = delay;
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& cannon = AddPlace(sky, "cannon", {2.6f * side, -2.4f, 0}, 1);
        cannon.SetLocalRotation(LookRotation({-0.45f * side, 1, 0}, kForward));
        ParticleSystem& confetti = AddConfetti(cannon, 70, 22);
        confetti.lift = {62, 90};
        confetti.size = {0.12f, 0.2f};
        // Gravity is turned with the view, to about (0, -3.1, -5.1), so that the confetti falls
        // down the screen and not just towards the table.
        confetti.gravity = FromEuler(kFacingCamera) * Vec3(0, -6, 0);
    }
    sky.SetActive(false);
}

}  // namespace

void BuildTargetDisplay(LevelCtrl& level) {
    GameObject& root = level.Object();
    GameObject& display = root.AddChild("targetDisplay");
    display.Add<TopBarPin>();
    level.targetBoxObj = AddTargetBox(display);

    GameObject& badge = AddPlace(display, "badge", {}, 1, kFacingCamera);
    // Behind the box on the line of sight, which this high on the screen rises.
    AddPicture(badge, "Badge", Vec2(1.36f)).Object().SetLocalPosition({0, 0.17f, 0.6f});
    level.lockAni = AddLock(badge);

    level.aniMovePos1 = AddPlace(root, "aniMovePos1", kShowcase, 0.72f);
    // 1.3 down the screen from the box and 0.8 nearer to the camera.
    level.aniMovePos2 = AddPlace(display, "aniMovePos2", FromEuler(kFacingCamera) * Vec3(0, -1.3f, -0.8f), 0.4f);
    // The flight's factor is divided out beforehand: 0.29 / 1.13 is about 0.257, and times 1.13 a
    // plain box arrives at exactly the target's scale.
    level.aniMovePos3 = AddPlace(display, "aniMovePos3", {}, kDisplayScale / kFlightScale);
    level.boxWinEffect = root.AddChild("boxWinEffect", BuildGlory);
    level.fireEffect = AddPlace(root, "fireEffect", kShowcase, 1, kFacingCamera);
    BuildFireworks(*level.fireEffect);
}

}  // namespace volleyn
