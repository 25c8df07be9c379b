/*
 * Sets up and plays the real game on behalf of a harness. EnterScene comes first, as the other
 * helpers work on the level that it opens. Boxes are placed and removed through that level, while
 * shots go through the harness as pointer events, at screen points that the main camera projects
 * from the table.
 */
#include "game/Play.h"

#include <algorithm>

#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/render/Camera.h"
#include "scenes/table/Table.h"
#include "scenes/ui/Kit.h"

namespace volleyn {
namespace {

constexpr int kFillColumns = 5;
constexpr float kFillSpacing = 1.28f;

Vec2 ScreenPointOf(Vec3 tablePoint) {
    return Vec2(Camera::Main()->WorldToScreen(Flat(tablePoint)));
}

// The wild ball has a prefab of its own, so it is built here and handed to the level with
// AddNewBox, whereas other boxes come from LoadSaveBox.
BoxObj& PlaceWildBall(Vec3 position) {
    BoxObj& ball = Instantiate(*Looks().item1BoxObj, TheLevel().boxRoot.Get());
    ball.Object().SetLocalPosition(position);
    ball.SetLevel(kWildLevel);
    ball.SetAllLevel();
    TheLevel().AddNewBox(ball);
    return ball;
}

}  // namespace

void EnterScene(Harness& harness, std::string_view scene) {
    // Must be stored before the scene opens, or the first-run notice could still appear.
    Store().SetInt("show_help_panel", 1);
    harness.Open(scene);
    harness.RunSeconds(0.2f);
}

void ClearTable() {
    // Boxes() returns a list of its own, so removing from the level does not disturb the loop. The
    // level lets go of a box before it is destroyed.
    for (BoxObj* box : Boxes()) {
        TheLevel().RemoveBox(*box);
        DestroyImmediate(box->Object());
    }
}

BoxObj& PlaceBox(int level, Vec3 position, Vec3 velocity) {
    if (level < 1) throw std::invalid_argument("a level is 1 or more");
    BoxObj& box = level == kWildLevel ? PlaceWildBall(position)
                                      : TheLevel().LoadSaveBox(position, BoxObj::UprightAngles(level), level);
    box.Release();
    box.rigidbody->velocity = velocity;
    return box;
}

void FillTable(int count) {
    for (int index = 0; index < count; ++index) {
        const int row = index / kFillColumns, column = index % kFillColumns;
        const Vec3 cell(column - kFillColumns / 2, 0, -row);
        // Even rows hold levels 1 2 3 1 2 and odd rows 4 5 6 4 5, so neighbours differ both ways.
        // Index 7 is row 1, column 2: level 1 + 3 + 2 = 6, at x = 0 and 1.28 nearer than the first
        // row.
        PlaceBox(1 + row % 2 * 3 + column % 3, Vec3{0, 0.6f, Table::kFar - 0.7f} + cell * kFillSpacing);
    }
}

void StirTable(float speed) {
    TheLevel().ForEachBody([=](BoxObj& box, Rigidbody& body) {
        box.SetState(BoxState::move);
        body.velocity = AngleAxis(Rng().Float(0, 360), kUp) * kForward * speed;
    });
}

// Leaves the pointer pressed, so that a caller can look at the aim before Release. The drag is
// measured from where the box stood at the press.
void Aim(Harness& harness, Vec2 drag) {
    if (!TheLevel().IsHasThrowBox()) throw std::logic_error("no box is waiting");
    const Vec3 box = TheLevel().GetThrowObj()->Object().Position();
    harness.Press(ScreenPointOf(box));
    harness.Move(ScreenPointOf(box - kForward));  // Far enough to count as a drag, however short the real one is.
    harness.Move(ScreenPointOf(box + Vec3{drag.x, 0, drag.y}));
}

void Shoot(Harness& harness, Vec2 drag) {
    Aim(harness, drag);
    harness.Release();
}

// The pointers are good only while the boxes live, so fetch them again after a merge or a removal.
std::vector<BoxObj*> Boxes() {
    std::vector<BoxObj*> boxes;
    TheLevel().ForEachBox([&](BoxObj& box) { boxes.push_back(&box); });
    return boxes;
}

std::vector<int> Levels() {
    std::vector<int> levels;
    for (const BoxObj* box : Boxes()) levels.push_back(box->GetCurLevel());
    std::ranges::sort(levels);
    return levels;
}

bool IsOnTable(const BoxObj& box) {
    const Vec3 at = box.Object().Position();
    return std::abs(at.x) < Table::kHalfWidth && at.z > Table::kNear && at.z < Table::kFar && at.y > 0;
}

std::vector<std::string> OpenPanels() {
    std::vector<std::string> names;
    for (const GameObject* panel : GameObject::FindWithTag(Kit::kPopupTag)) names.push_back(panel->name);
    return names;
}

}  // namespace volleyn
