#pragma once

namespace volleyn {

class GameObject;

/// Builds all that a play scene has besides the table: sound and music, the menu bar, the overlays and every pop-up.
/// Returns the hint that shows how to aim, which the level switches on and off.
GameObject& BuildPlayInterface(bool spaceMode);

}  // namespace volleyn
