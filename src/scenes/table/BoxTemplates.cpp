/*
 * Describes how the boxes, the rainbow ball and the bomb are put together, and registers them as
 * templates with the holder of the looks. Boxes and ball share AddBox, which puts the body and the
 * script on the root and leaves a child for the collider; their look comes last. The bomb takes a
 * path of its own, as it has no BoxObj. The builders capture size and mode by value, so they do
 * not depend on the locals of AddBoxTemplates. The mode changes only the damping here.
 */
#include "scenes/table/BoxTemplates.h"

#include "gameplay/box/BoxObj.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/items/BombBox.h"
#include "gameplay/rules/LogicCtrl.h"
#include "scenes/look/BoxLook.h"
#include "scenes/look/ItemLook.h"

namespace volleyn {
namespace {

constexpr float kSmallestHalfSize = 0.42f;
constexpr float kLargestHalfSize = 0.68f;
constexpr float kBombRadius = 0.5f;
constexpr Table::Surface kBoxSurface{0.5f, 0.6f};
constexpr Table::Surface kBombSurface{0.8f, 0};

// Without gravity there is no friction either, and only the air brings a box to rest.
Rigidbody& AddBody(GameObject& object, GameMode mode) {
    auto& body = object.Add<Rigidbody>();
    body.linearDamping = mode == GameMode::Space ? 0.62f : 0.15f;
    body.angularDamping = mode == GameMode::Space ? 0.8f : 0.4f;
    return body;
}

void AddBall(GameObject& object, float radius, Table::Surface surface) {
    auto& collider = object.Add<SphereCollider>();
    collider.radius = radius;
    collider.friction = surface.friction;
    collider.restitution = surface.restitution;
}

/// `toOutline` leads from the centre to the box's outline, along the table's axes as the box stands now.
BoxObj& AddBox(GameObject& object, GameMode mode, Vec3 toOutline) {
    object.tag = BoxObj::BOX_TAG;
    auto& box = object.Add<BoxObj>();
    box.rigidbody = AddBody(object, mode);
    box.colliderObj = object.AddChild("colliderObj");
    // The inverse turns the offset from the table's axes into the box's own, so the object's
    // rotation must be set before AddBox is called. The length stays in the box's unscaled units.
    box.leftPointTran = Table::AddPlace(object, "widthPoint", inverse(object.LocalRotation()) * toOutline);
    return box;
}

/// A box of the kind that `level` is of.
BoxObj& BuildCube(GameObject& object, GameMode mode, int level, int size) {
    const float width = BoxObj::WidthOf(level);
    // Size 1 gives 0.42 and the last size 0.68, with even steps between. Without the cast, integer
    // division would make the sizes below the last equally small.
    const float halfSize = mix(kSmallestHalfSize, kLargestHalfSize, static_cast<float>(size - 1) / (kSizeClasses - 1));
    // The collider below spans `width` to either side in local units, and the scale brings that to
    // `halfSize`. A width of 1.4, say, would get a scale of 0.3 for size 1.
    object.SetLocalScale(halfSize / width);
    object.SetLocalEuler(BoxObj::UprightAngles(level));
    BoxObj& box = AddBox(object, mode, -width * (LogicCtrl::IsColorBox(level) ? kRight : kForward));
    Table::AddBlock(*box.colliderObj, Vec3(-width), Vec3(width), kBoxSurface);
    return box;
}

void BuildWildBall(GameObject& object, GameMode mode) {
    BoxObj& box = AddBox(object, mode, -BoxObj::kWildBallRadius * kRight);
    AddBall(*box.colliderObj, BoxObj::kWildBallRadius, kBoxSurface);
    DressWildBall(box);
}

void BuildBomb(GameObject& object, GameMode mode) {
    // SetUpLayers lets this layer pass through the lids and the touch area.
    object.layer = Table::kBombLayer;
    AddBody(object, mode).angularDamping = 0.99f;  // It stays where it lands, fuse up.
    auto& bomb = object.Add<BombBox>();
    bomb.mainObj = object.AddChild("mainObj", DressBomb);
    AddBall(*bomb.mainObj, kBombRadius, kBombSurface);
    // The blast is a sibling of the bomb's visible body, so either can be shown without the other.
    bomb.bombEffect = object.AddChild("bombEffect", DressBombBlast);
    bomb.bombEffect->SetActive(false);
}

BoxObj& BoxTemplate(std::string name, Builder builder) {
    // Relies on the builder having added a BoxObj, as BuildCube and BuildWildBall do through
    // AddBox.
    return GameObject::CreateTemplate(std::move(name), std::move(builder)).Require<BoxObj>();
}

}  // namespace

void AddBoxTemplates(NormalResCtrl& looks, GameMode mode) {
    for (int size = 1; size <= kSizeClasses; ++size) {
        looks.block3DList.emplace_back(BoxTemplate(fmt::format("Block{}", size), [=](GameObject& object) {
            // Level 1 stands for the plain kind; it settles the width, the upright angles and the
            // side of the width point.
            DressPlainBox(BuildCube(object, mode, 1, size));
        }));
        looks.blockColor3DList.emplace_back(BoxTemplate(fmt::format("ColorBlock{}", size), [=](GameObject& object) {
            DressColorBox(BuildCube(object, mode, kColorBoxPeriod, size));
        }));
    }
    looks.cashBoxObj = BoxTemplate("CashBox", [=](GameObject& object) {
        BoxObj& box = BuildCube(object, mode, kWildLevel, 1);
        // This is a position in the world, free of the box's turn and scale. It fits the outline
        // because size 1 has just this half size, and it counts on the object being at the origin.
        box.leftPointTran->SetPosition(-kSmallestHalfSize * kRight);  // A wild box is measured across.
        DressCashBox(box);
    });
    looks.item1BoxObj = BoxTemplate("RainbowBall", [=](GameObject& object) { BuildWildBall(object, mode); });
    looks.bombBoxObj = GameObject::CreateTemplate("Bomb", [=](GameObject& object) { BuildBomb(object, mode); });
}

}  // namespace volleyn
