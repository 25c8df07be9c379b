#pragma once

namespace volleyn {

class GameObject;
class SkinPanel;

/// Shows a turning box in the window's rectangle, and gives the shop the means to dress it.
void AddDisplayBox(SkinPanel& shop, GameObject& window);

}  // namespace volleyn
