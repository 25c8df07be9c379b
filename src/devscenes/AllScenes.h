#pragma once

#include "platform/scene/Scenes.h"

namespace volleyn {

/// The game's scenes, followed by the developers' own.
SceneList AllScenes();

}  // namespace volleyn
