/*
 * Assembles the whole play scene for one mode: collision layers, camera, tuning, looks, then the
 * game object with its hammer, interface and level. The level is made by a builder that adds
 * LevelCtrl first and lets the part builders fill in its fields. The interface comes before the
 * level, because the level keeps a reference to the finger tips made there. The mode is handed
 * down to the parts that differ between table and space.
 */
#include "scenes/table/PlayScene.h"

#include "gameplay/box/BoxClickArea.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/box/ShootFire.h"
#include "gameplay/level/CheckFail.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/level/MoveConfig.h"
#include "gameplay/save/SaveManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "scenes/look/AimLook.h"
#include "scenes/look/BoxLook.h"
#include "scenes/look/ItemLook.h"
#include "scenes/look/TableLook.h"
#include "scenes/look/TargetLook.h"
#include "scenes/table/BoxTemplates.h"
#include "scenes/table/LevelParts.h"
#include "scenes/table/Presets.h"
#include "scenes/ui/PlayInterface.h"
#include "scenes/ui/SpriteSheets.h"
#include "screens/app/CameraAdapt.h"

namespace volleyn {
namespace {

using namespace Table;

// The sight line drops 18.5 over a run of 11.4, about 58 degrees below the horizontal. The target
// display's facing angle and way points are matched to this view.
constexpr Vec3 kCameraPosition{0, 18.5f, -10};
constexpr Vec3 kCameraTarget{0, 0, 1.4f};
constexpr float kFieldOfView = 40;

// Just inside the near wall, whose inner face is at kNear.
constexpr Vec3 kLaunchSpot{0, 0, kNear + 0.2f};
constexpr Vec3 kHammerSpot{0, 0, -1.2f};
/// The touch area reaches past every edge of the screen.
constexpr float kTouchReach = 40;
/// The seconds that the winning box takes to the camera, to the lock, and into it.
constexpr std::array kWinFlightTimes{0.45f, 0.35f, 0.15f};

Theme ThemeOf(GameMode mode) {
    return mode == GameMode::Space ? Theme::Space : Theme::Meadow;
}

void SetUpLayers() {
    // The touch area lies under the whole table, so it must not collide with what moves there. The
    // braces give both entries of the list the type int.
    for (const int layer : {0, int{kBombLayer}}) Physics::SetLayersCollide(kTouchLayer, layer, false);
    // The push bar is on the lid layer too, so bombs pass through it as well as through the lids.
    Physics::SetLayersCollide(kBombLayer, kLidLayer, false);
}

void CreateCamera(GameMode mode) {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetPosition(kCameraPosition);
    object.LookAt(kCameraTarget);
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    // The pointer finds only the touch area, so a box under the finger does not block it.
    camera.pointerMask = MaskOf(kTouchLayer);
    object.Add<CameraAdapt>();
    DressSurroundings(object, ThemeOf(mode));
}

void CreateTuning(GameMode mode) {
    auto& tuning = GameObject::Create("MoveConfig").Add<MoveConfig>();
    tuning.Load("table");
    // Comes second, so that the space mode's values go over the table's.
    if (mode == GameMode::Space) tuning.Load("space");
}

void CreateLooks(GameMode mode) {
    auto& looks = GameObject::Create("NormalResCtrl").Add<NormalResCtrl>();
    FillLooks(looks);
    AddBoxTemplates(looks, mode);
    looks.preBoxList = CreatePresets();
    looks.levelIconList = LevelIcons();
}

// The desk is only what is seen. Its mount hangs upside down, which makes the desk's own forward axis point up and its
// own up axis run along the table.
GameObject& AddDesk(GameObject& level, GameMode mode) {
    GameObject& mount = AddPlace(level, "deskMount", kForward * kMiddle);
    mount.SetLocalEuler({0, 0, 180});
    GameObject& desk = mount.AddChild("deskObj");
    // The desk must have its resting turn before DressDesk, which fits the top and the rails to
    // the desk as it stands.
    desk.SetLocalEuler(kDeskAtRest);
    DressDesk(desk, ThemeOf(mode));
    return desk;
}

void BuildLauncher(LevelCtrl& level) {
    GameObject& object = level.Object();
    level.startPos = AddPlace(object, "startPos", kLaunchSpot);

    GameObject& touchArea = object.AddChild("clickArea");
    touchArea.layer = kTouchLayer;
    // The upper face is at y = 0, level with the table's surface, so a pointer ray from above
    // enters the zone at the point of the table under the finger.
    AddZone(touchArea, Vec3(-kTouchReach), {kTouchReach, 0, kTouchReach});
    level.clickArea = touchArea.Add<BoxClickArea>();

    level.shootFire = object.AddChild("shootFire").Add<ShootFire>();
    DressAimMarker(*level.shootFire);
    level.shootFire->Object().SetActive(false);
    level.lightEffect = object.AddChild("lightEffect", DressLaunchLight);
}

void BuildLevel(GameObject& object, GameMode mode, Ref<GameObject> fingerTips) {
    auto& level = object.Add<LevelCtrl>();
    level.checkFailCtrl = object.Add<CheckFail>();
    level.boxRoot = object.AddChild("boxRoot");
    level.deskObj = AddDesk(object, mode);
    level.fingerTips = fingerTips;
    level.aniTimeList = kWinFlightTimes;
    // Must come before BuildPieces, which copies the bottom wall set here into another field of
    // the level.
    BuildEnclosure(level, mode);
    BuildLauncher(level);
    BuildPieces(level, mode);
    BuildTargetDisplay(level);
}

}  // namespace

void BuildPlayScene(GameMode mode) {
    SetUpLayers();
    CreateCamera(mode);
    CreateTuning(mode);
    CreateLooks(mode);

    GameObject& object = GameObject::Create("GameCtrl");
    auto& game = object.Add<GameCtrl>();
    game.saveManager = object.Add<SaveManager>();
    game.chuiziObj = AddPlace(object, "chuiziObj", kHammerSpot);
    DressHammer(*game.chuiziObj);
    game.chuiziObj->SetActive(false);

    const Ref<GameObject> fingerTips = BuildPlayInterface(mode == GameMode::Space);
    // Mode and finger tips are captured by value, so the builder holds no reference to this
    // function's locals.
    const auto buildLevel = [=](GameObject& level) { BuildLevel(level, mode, fingerTips); };
    // Require finds the LevelCtrl that BuildLevel adds to the child.
    game.cloneLevelObj = object.AddChild("cloneLevelObj", buildLevel).Require<LevelCtrl>();
}

}  // namespace volleyn
