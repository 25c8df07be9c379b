#pragma once

#include <functional>

namespace volleyn {

class LevelCtrl;

/// Builds a play scene in which no game begins: it has no menu bar, nothing is dealt or merges, and nothing is saved.
/// `furnish` runs once the scene has woken, so the level and the looks are there for it to use.
void BuildIdleTable(std::function<void(LevelCtrl&)> furnish);

}  // namespace volleyn
