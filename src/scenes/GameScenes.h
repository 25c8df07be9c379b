#pragma once

#include "platform/scene/Scenes.h"

namespace volleyn {

/// The scenes of the game's own flow. The first one opens at the start and holds the application root.
SceneList GameScenes();

}  // namespace volleyn
