#pragma once

namespace volleyn {

class LevelCtrl;

/// Builds, below the level's object, the target display with its lock and all that a win shows. Sets the level's
/// targetBoxObj, lockAni, boxWinEffect, fireEffect and aniMovePos1 to aniMovePos3.
void BuildTargetDisplay(LevelCtrl& level);

}  // namespace volleyn
