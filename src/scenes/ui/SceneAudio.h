#pragma once

namespace volleyn {

/// Gives the scene its sound service and its music.
void BuildSceneAudio(bool spaceMode);

}  // namespace volleyn
