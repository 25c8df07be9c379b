/*
 * Furnishes four test benches on an idle table: launching, dropping, flipping and a rounded
 * collider. Each Build function hands a Furnish function to BuildIdleTable, and that function
 * places the test objects under the level's boxRoot, wires them to a test component and adds a
 * header with keys. The keys act on that component or body, or load a scene again to start over.
 * The launch mode is kept outside the scene, so it carries over such a reload.
 */
#include "devscenes/DevKit.h"
#include "devscenes/DevScenes.h"
#include "devscenes/table/CubeTestObj.h"
#include "devscenes/table/IdleTable.h"
#include "devscenes/table/Test3D.h"
#include "devscenes/table/TestBox.h"
#include "devscenes/table/TestRotiaion.h"
#include "devscenes/table/TestScene.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/box/TextBoxObj.h"
#include "gameplay/level/LevelCtrl.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Shapes.h"
#include "platform/scene/Scenes.h"
#include "scenes/look/BoxFaces.h"
#include "scenes/look/BoxModel.h"
#include "scenes/look/Modelling.h"
#include "scenes/table/Table.h"

namespace volleyn {
namespace {

using namespace Kit;

constexpr float kDieHalfSize = 0.55f;
// The height equals the half size, so a die set here rests with its underside at height 0.
constexpr Vec3 kLaunchSpot{0, kDieHalfSize, Table::kNear + 0.75f};
constexpr Vec3 kDropSpot{0, 3.2f, 1};
constexpr int kDroppedLevels = 6;
constexpr Vec3 kCubeSpot{0, 1.3f, 0.5f};
constexpr float kCubeScale = 2;
constexpr float kEdgeRadii[] = {0.05f, 0.15f, 0.3f};
constexpr Vec3 kTossSpeed{3, 3.5f, 5};
constexpr Vec3 kTossSpin{6};

// AddModeKey writes it before loading the scene, and FurnishLaunch reads it while the scene is
// built anew.
Static<int> launchMode{[] { return int{TestScene::kDealtBox}; }};

/// Makes the object a body that looks like a box of that level, and knows nothing of the game.
GameObject& MakeDie(GameObject& object, int level) {
    object.tag = BoxObj::BOX_TAG;
    // Brings the model's own half size to kDieHalfSize. The block below is given in the model's
    // unscaled units, so collider and model shrink or grow together.
    object.SetLocalScale(kDieHalfSize / BoxModel::kPlainHalfSize);
    object.Add<Rigidbody>();
    Table::AddBlock(object, Vec3(-BoxModel::kPlainHalfSize), Vec3(BoxModel::kPlainHalfSize), {0.5f, 0.4f});
    BoxModel::Numbered(object, level);
    return object;
}

GameObject& AddDie(LevelCtrl& level, std::string name, int boxLevel, Vec2 onTable) {
    // The second coordinate of onTable is the depth, z; the height is fixed so that the die lies
    // on the table.
    return MakeDie(Table::AddPlace(*level.boxRoot, std::move(name), {onTable.x, kDieHalfSize, onTable.y}), boxLevel);
}

GameObject& ModelOf(const GameObject& die) {
    // Counts on the model being the die's first child, so MakeDie must not put another child
    // before it.
    return die.Child(0);
}

void AddModeKey(GameObject& keys, int mode) {
    const auto choose = [mode] {
        launchMode = mode;
        LoadScene(kLaunchScene);
    };
    // The key of the mode now in use is orange. It can be settled once here, because a change of
    // mode rebuilds the scene.
    Key(keys, fmt::format("mode{}Btn", mode), fmt::format("Mode {}", mode), choose,
        mode == launchMode ? Palette::kOrange : Palette::kBlue);
}

void FurnishLaunch(LevelCtrl& level) {
    constexpr int kPlacedLevel = 2, kPlacedSize = 5;
    auto& test = GameObject::Create("TestScene").Add<TestScene>();
    test.testMode = launchMode;
    // box1 and box2 share the launch spot, so each is switched on only in its own mode. In
    // kDealtBox both stay off.
    test.box1 = AddDie(level, "box1", 3, {kLaunchSpot.x, kLaunchSpot.z}).Add<TestBox>();
    test.box1->Object().SetActive(test.testMode == TestScene::kBareBody);
    test.box2 = level.CloneNewBoxObj(kPlacedLevel, kPlacedSize);
    test.box2->Object().SetLocalPosition(kLaunchSpot);
    test.box2->Object().SetActive(test.testMode == TestScene::kPlacedBox);
    Looks().ChangeBox(*test.box2, kPlacedLevel);
    // The three pins get levels 4, 5 and 6.
    for (int boxLevel = 4; const Vec2 pin : {Vec2{0, 3}, {-0.7f, 4.4f}, {0.7f, 4.4f}})
        AddDie(level, "pin", boxLevel++, pin);

    GameObject& keys = Header(CreateDevCanvas(), "Launch", "Shoot once to prepare a box, and again to launch it.");
    for (const int mode : {TestScene::kBareBody, TestScene::kPlacedBox, TestScene::kDealtBox}) AddModeKey(keys, mode);
    // The captured reference leads to the component in the scene, not to a local object, so it
    // still holds when the key is pressed after this function has returned.
    Key(
        keys, "shootBtn", "Shoot", [&test] { test.Shoot(); }, Palette::kGreen);
}

void FurnishDrop(LevelCtrl& level) {
    auto& test = GameObject::Create("Test3D").Add<Test3D>();
    test.boxRoot = level.boxRoot;
    test.startPos = Table::AddPlace(*level.boxRoot, "dropPos", kDropSpot);
    for (int boxLevel = 1; boxLevel <= kDroppedLevels; ++boxLevel) {
        // The level is captured by value, because the loop variable is gone by the time a copy may
        // be made from the template.
        test.boxList.emplace_back(GameObject::CreateTemplate("die", [=](GameObject& die) { MakeDie(die, boxLevel); }));
    }

    GameObject& keys = Header(CreateDevCanvas(), "Drop", "Move the box sideways and let it fall.");
    // These keys get no action here. Test3D receives the buttons themselves.
    test.leftBtn = Key(keys, "leftBtn", "Left");
    test.dropBtn = Key(keys, "dropBtn", "Drop", {}, Palette::kGreen);
    test.rightBtn = Key(keys, "rightBtn", "Right");
}

void FurnishFlip(LevelCtrl& level) {
    auto& inPlace = AddDie(level, "TextBoxObj", 1, {-1.4f, 1}).Add<TextBoxObj>();
    inPlace.modelObj = ModelOf(inPlace.Object());
    // A point one unit below the die, in the space of boxRoot.
    inPlace.otherObj = Table::AddPlace(*level.boxRoot, "otherObj", inPlace.Object().LocalPosition() - kUp);

    auto& sliding = AddDie(level, "TestRotiaion", 6, {1.4f, kLaunchSpot.z}).Add<TestRotiaion>();
    sliding.modelObj = ModelOf(sliding.Object());
    // The target lies one unit from the die, against the forward direction.
    sliding.target = Table::AddPlace(*level.boxRoot, "target", sliding.Object().LocalPosition() - kForward);

    GameObject& keys = Header(CreateDevCanvas(), "Flip", "The curves of the merge spin, at rest and on the move.");
    // Loading the active scene again puts both dice back at their start.
    Key(
        keys, "againBtn", "Again", [] { LoadScene(ActiveSceneName()); }, Palette::kGreen);
}

Geometry ShapeOf(const GameObject& part) {
    // Indexed by the capsule's direction. The cylinder stands along y, so direction 1 needs no
    // turn; 90 degrees about z lays it along x, and 90 about x lays it along z.
    constexpr Vec3 kAlongAxis[] = {{0, 0, 90}, {}, {90, 0, 0}};
    const auto* capsule = part.Get<CapsuleCollider>();
    // A part without a capsule must have a BoxCollider. Shapes::Box takes half sizes, so the size
    // is halved.
    if (!capsule) return Shapes::Box(part.Require<BoxCollider>().size / 2.0f).Painted(Palette::kBlue.face);
    return Shapes::Cylinder(capsule->radius, capsule->height / 2, capsule->radius)
        .Turned(kAlongAxis[capsule->direction])
        .Painted(kGold);
}

/// Replaces the colliders, and draws each as it is.
void Reshape(CubeTestObj& cube, float radius) {
    // The children must go at once: with a delayed removal the count would not fall and the loop
    // would not end.
    GameObject& object = cube.Object();
    while (object.ChildCount() > 0) DestroyImmediate(object.Child(0));
    cube.radius = radius;
    cube.ResetCube();
    // Runs after ResetCube, so that the meshes are made from the colliders of the new radius.
    for (GameObject* part : object.Children()) {
        const Asset<Mesh> mesh = Mesh::Create(ShapeOf(*part));
        // One mesh serves for both the picture and its shadow.
        part->Add<MeshRenderer>(mesh, Plastic()).shadowMesh = mesh;
    }
}

void Toss(Rigidbody& body) {
    // Both bounds have the same y, so the cube goes up at 3.5 each time, while x varies from -3 to
    // 3 and z from -5 to 5.
    body.velocity = Rng().Between(kTossSpeed * Vec3(-1, 1, -1), kTossSpeed);
    body.angularVelocity = Rng().Between(-kTossSpin, kTossSpin);
}

void FurnishCollider(LevelCtrl& level) {
    GameObject& object = Table::AddPlace(*level.boxRoot, "CubeTestObj", kCubeSpot);
    object.SetLocalScale(kCubeScale);
    object.SetLocalEuler({0, 30, 0});
    auto& body = object.Add<Rigidbody>();
    auto& cube = object.Add<CubeTestObj>();
    // Starts with the middle radius, 0.15. This also gives the cube its first meshes, before a key
    // is pressed.
    Reshape(cube, kEdgeRadii[1]);

    GameObject& keys = Header(CreateDevCanvas(), "Rounded collider", "Twelve capsules of radius r, and three boxes.");
    for (const float radius : kEdgeRadii) {
        // The radius is copied into each key's action, while the cube is shared by all three.
        Key(keys, "radiusBtn", fmt::format("r {}", radius), [&cube, radius] { Reshape(cube, radius); });
    }
    Key(
        keys, "tossBtn", "Toss", [&body] { Toss(body); }, Palette::kGreen);
}

}  // namespace

void BuildLaunchScene() {
    BuildIdleTable(FurnishLaunch);
}

void BuildDropScene() {
    BuildIdleTable(FurnishDrop);
}

void BuildFlipScene() {
    BuildIdleTable(FurnishFlip);
}

void BuildColliderScene() {
    BuildIdleTable(FurnishCollider);
}

}  // namespace volleyn
