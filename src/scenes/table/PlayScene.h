#pragma once

#include "scenes/table/Table.h"

namespace volleyn {

/// Creates all that stands in a play scene: the camera, the table with its level, and the interface. A scene that
/// wants more adds it afterwards, and finds the level through TheLevel() from its own Start on.
void BuildPlayScene(GameMode mode);

}  // namespace volleyn
