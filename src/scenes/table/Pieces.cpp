#include "gameplay/items/AddSpeedBox.h"
#include "gameplay/items/BlackHole.h"
#include "gameplay/items/Pusher.h"
#include "gameplay/items/ShootArea.h"
#include "gameplay/level/LevelCtrl.h"
#include "platform/math/Ease.h"
#include "scenes/look/Bursts.h"
#include "scenes/look/ItemLook.h"
#include "scenes/table/LevelParts.h"

namespace volleyn {
namespace {

using namespace Table;

constexpr Vec3 kHoleCenter{0, 0, 1.62f};

constexpr Vec3 kRodHalfSize{kHalfWidth - 0.05f, 0.42f, 0.25f};
constexpr float kRodStroke = 3.6f;
constexpr float kRodTime = 2;

constexpr Vec2 kZoneHalfSize{kHalfWidth / 3 - 0.08f, 1.1f};
constexpr float kZoneZ = kLaunchLine + 1.5f;
constexpr float kZoneHeight = 2;

/// The push bar comes down to 14.1, which brings its underside to the lid of the space mode.
constexpr float kPushBarReach = 12.1f;
constexpr Vec3 kPushBarStart{0, 30, 1.22f};
constexpr Vec3 kPushPlateHalfSize{kHalfWidth, 0.08f, (kFar - kNear) / 2};

constexpr Vec3 kSweeperHalfSize{0.25f, 0.4f, (kLaunchLine - kNear) / 2};
constexpr float kSweepTime = 1.2f;

/// A piece that stays out of the game until the level switches it on.
GameObject& AddPiece(GameObject& level, std::string name, Vec3 position = {}) {
    GameObject& piece = AddPlace(level, std::move(name), position);
    piece.SetActive(false);
    return piece;
}

GameObject& AddBlackHole(GameObject& level) {
    GameObject& hole = AddPiece(level, "holeObj", kHoleCenter);
    DressBlackHole(hole);
    hole.Add<BlackHole>();
    return hole;
}

// It comes out of the far wall. Its collider reaches back into the wall and far up, so that nothing gets behind it.
GameObject& AddPushRod(GameObject& level) {
    GameObject& rod = AddPiece(level, "tuiziObj", kForward * kFar);
    rod.Add<Rigidbody>().isKinematic = true;
    rod.Add<Tuizi>();
    AddBlock(rod, {-kThickness, -kThickness, 0}, {kThickness, kWallHeight, kThickness + kRodStroke});
    DressPushRod(AddPlace(rod, "model", {0, kRodHalfSize.y, kRodHalfSize.z}), kRodHalfSize);

    const auto stroke = [&rod](float time) {
        const float out = Ease::InOut(Ease::Phase(time, 0.2f, 0.9f)) - Ease::InOut(Ease::Phase(time, 1.2f, 1.9f));
        rod.SetLocalPosition(kForward * (kFar - kRodStroke * out));
    };
    rod.Add<Animator>().AddState("Push", {.duration = kRodTime, .pose = stroke});
    return rod;
}

GameObject& AddSpeedZones(GameObject& level) {
    GameObject& zones = AddPiece(level, "speedUpObjs");
    for (const float lane : {-1.0f, 0.0f, 1.0f}) {
        GameObject& zone = AddPlace(zones, "zone", {lane * kHalfWidth * 2 / 3, 0, kZoneZ});
        AddZone(zone, {-kZoneHalfSize.x, 0, -kZoneHalfSize.y}, {kZoneHalfSize.x, kZoneHeight, kZoneHalfSize.y});
        zone.Add<AddSpeedBox>();
        DressSpeedZone(zone, kZoneHalfSize);
    }
    return zones;
}

GameObject& AddPushBar(GameObject& level) {
    GameObject& bar = AddPiece(level, "pushBar", kPushBarStart);
    bar.layer = kLidLayer;
    bar.Add<Rigidbody>().isKinematic = true;
    AddBlock(bar, Vec3(-kPushBarReach), Vec3(kPushBarReach));
    const Vec3 underside{0, kPushPlateHalfSize.y - kPushBarReach, kMiddle - kPushBarStart.z};
    DressPushBar(AddPlace(bar, "model", underside), kPushPlateHalfSize);
    return bar;
}

// A brush that runs once along the launch lane, and is not seen otherwise.
Animator& AddSweeper(GameObject& level) {
    GameObject& sweeper = AddPlace(level, "obstacleAni", {0, kSweeperHalfSize.y, kNear + kSweeperHalfSize.z});
    GameObject& brush = AddPiece(sweeper, "model");
    DressSweeper(brush, kSweeperHalfSize);

    const auto sweep = [&brush](float time) {
        brush.SetActive(time < kSweepTime);
        brush.SetLocalPosition(kRight * mix(-kHalfWidth, kHalfWidth, Ease::InOut(time / kSweepTime)));
    };
    auto& animator = sweeper.Add<Animator>().AddState("Shuazi", {.duration = kSweepTime, .pose = sweep});
    animator.defaultState.clear();
    return animator;
}

// The balls come in over the near half of the table, where the top bar does not hide them and the floor is free. The
// lid of the space mode stays shut, so there they come in below it.
ShootArea& AddShootArea(GameObject& level, GameMode mode) {
    const bool isSpace = mode == GameMode::Space;
    GameObject& ring = AddPlace(level, "shootArea", isSpace ? Vec3{0, 1.2f, -0.9f} : Vec3{0, 8, -0.6f});
    ring.SetLocalScale(isSpace ? 3 : 4);  // Narrow enough that the balls meet and merge as they land.
    auto& area = ring.Add<ShootArea>();
    area.radiusPercent = 0.35f;
    area.minSpeed = isSpace ? Vec3{-3, -1.5f, 7} : Vec3{-1, -10, 4};
    area.maxSpeed = isSpace ? Vec3{3, -0.5f, 10} : Vec3{1, -7, 6};
    area.shootDelayTime = 0.2f;
    area.shootEffect = AddArrivalSparks(level);
    return area;
}

}  // namespace

void BuildPieces(LevelCtrl& level, GameMode mode) {
    GameObject& object = level.Object();
    level.item1Pos = AddPlace(object, "item1Pos", {-kHalfWidth + 0.6f, 1.5f, kNear - 1});
    level.holeObj = AddBlackHole(object);
    level.tuiziObj = AddPushRod(object);
    level.speedUpObjs = AddSpeedZones(object);
    level.shootArea = AddShootArea(object, mode);
    level.pushBar = AddPushBar(object);
    level.obstacleAni = AddSweeper(object);
    level.bottomColider = level.bottomWall;

    level.startCheck = AddPlace(object, "startCheck", kUp * 2.5f);
    for (float x = -2.25f; Ref<GameObject> & place : level.startPosArray) {
        place = AddPlace(object, "startPosArray", kRight * std::exchange(x, x + 1.5f));
    }
}

}  // namespace volleyn
