#pragma once

#include <string>
#include <vector>

#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "support/Harness.h"

namespace volleyn {

/// In seconds.
inline constexpr float kMinute = 60;

// Playing the real game from a harness, for the tests, the driver and the benchmarks. All but the first need a play
// scene.

/// Opens a play scene as a returning player finds it, and runs until its boxes are live.
void EnterScene(Harness& harness, std::string_view scene);

/// Takes every box off the table. The waiting box stays.
void ClearTable();
/// Puts a live, saved box on the table. Of the level kWildLevel it is a rainbow ball.
BoxObj& PlaceBox(int level, Vec3 position, Vec3 velocity = {});
/// Covers the far end of the table with that many boxes, of levels 1 to 6, with no two like ones side by side.
void FillTable(int count);
/// Sends every box off in some direction, and keeps them all from merging.
void StirTable(float speed);

/// Presses on the waiting box and drags by that many table units across and along, through real pointer events.
void Aim(Harness& harness, Vec2 drag);
/// Aims and lets go. The drag (0, -1) sends the box straight ahead.
void Shoot(Harness& harness, Vec2 drag = {0, -1});

std::vector<BoxObj*> Boxes();
/// Of the boxes on the table, lowest first.
std::vector<int> Levels();
/// Whether the box is between the walls and above the floor.
bool IsOnTable(const BoxObj& box);
/// The names of the open pop-ups, in any scene.
std::vector<std::string> OpenPanels();

}  // namespace volleyn
