#pragma once

#include "scenes/table/Table.h"

namespace volleyn {

class LevelCtrl;

// Each builds its part below the level's object and sets the level's fields for it.

/// The floor, the walls and the lids that keep the boxes in.
void BuildEnclosure(LevelCtrl& level, GameMode mode);
/// What the items, the sky drop and the win bring onto the table.
void BuildPieces(LevelCtrl& level, GameMode mode);

}  // namespace volleyn
