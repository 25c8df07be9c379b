#pragma once

#include "scenes/ui/Palette.h"

namespace volleyn {

class MainMenu;

/// The gauge, the counters and the buttons along the top and the bottom. The top's middle stays clear for the target
/// box, which stands in the scene.
void AddMenuBar(MainMenu& menu, Tone buttons);

}  // namespace volleyn
