#include "gameplay/items/CollectBox.h"
#include "gameplay/items/Pusher.h"
#include "gameplay/items/TopWall.h"
#include "gameplay/level/LevelCtrl.h"
#include "scenes/table/LevelParts.h"

namespace volleyn {
namespace {

using namespace Table;

constexpr Surface kFloor{0.7f, 0.1f};
constexpr Surface kSideWall{0, 0.9f};
constexpr Surface kEndWall{0, 0.5f};
constexpr Surface kLid{0, 0.2f};

// The outer corners of the whole enclosure.
constexpr Vec3 kMin{-kHalfWidth - kThickness, -kThickness, kNear - kThickness};
constexpr Vec3 kMax{kHalfWidth + kThickness, kWallHeight, kFar + kThickness};

constexpr float kLidHeight = 4;
/// Low enough that floating boxes cannot pass over each other.
constexpr float kSpaceLidHeight = 2;
/// Above all that the hammer and the sky drop reach.
constexpr float kUpperLidHeight = 12;
/// The speed at which a lid sends a box down again.
constexpr float kLidPush = 1.5f;

constexpr float kNetSize = 200;

GameObject& AddWall(GameObject& level, std::string name, Vec3 min, Vec3 max, Surface surface) {
    // Centred on its object, which is the cheaper kind of collider.
    const Vec3 center = (min + max) / 2.0f;
    GameObject& wall = AddPlace(level, std::move(name), center);
    AddBlock(wall, min - center, max - center, surface);
    return wall;
}

TopWall& AddLid(GameObject& level, std::string name, float height) {
    GameObject& lid = AddPlace(level, std::move(name), kUp * height);
    lid.layer = kLidLayer;
    GameObject& block = AddWall(lid, "colliderObj", {kMin.x, 0, kMin.z}, {kMax.x, kThickness, kMax.z}, kLid);
    block.Add<ceilingObj>().addSpeedY = kLidPush;
    auto& wall = lid.Add<TopWall>();
    wall.colliderObj = block.Require<Collider>();
    return wall;
}

}  // namespace

void BuildEnclosure(LevelCtrl& level, GameMode mode) {
    GameObject& object = level.Object();
    AddWall(object, "floor", kMin, {kMax.x, 0, kMax.z}, kFloor);
    AddWall(object, "leftWall", kMin, {-kHalfWidth, kMax.y, kMax.z}, kSideWall);
    AddWall(object, "rightWall", {kHalfWidth, kMin.y, kMin.z}, kMax, kSideWall);
    AddWall(object, "farWall", {kMin.x, kMin.y, kFar}, kMax, kEndWall);
    AddWall(object, "nearWall", kMin, {kMax.x, kMax.y, kNear}, kEndWall);
    // It fills the launch lane, so that it pushes a straggler out when it comes back.
    level.bottomWall = AddWall(object, "bottomWall", kMin, {kMax.x, kMax.y, kLaunchLine}, kEndWall);

    level.ceilingObj = AddLid(object, "ceilingObj", mode == GameMode::Space ? kSpaceLidHeight : kLidHeight);
    level.ceilingObj2 = AddLid(object, "ceilingObj2", kUpperLidHeight);

    // A safety net, which ordinary play never reaches.
    GameObject& net = object.AddChild("collectBox");
    AddZone(net, Vec3(-kNetSize), {kNetSize, 2 * kMin.y, kNetSize});
    net.Add<CollectBox>();
}

}  // namespace volleyn
