#pragma once

#include <vector>

#include "platform/resources/Resources.h"

namespace volleyn {

class Sprite;

using Sprites = std::vector<Asset<Sprite>>;

/// The 36 badges, each of which serves ten user levels.
Sprites LevelIcons();
/// The push rod, the speed-up area and the bomb.
Sprites PassiveItemIcons();
/// A pile of launches for each row of the free-step table.
Sprites PrizeIcons(bool golden);

}  // namespace volleyn
