#pragma once

namespace volleyn {

class GameObject;
class ShootFire;

/// Sets the marker's parColor and meshRenderColor.
void DressAimMarker(ShootFire& marker);
void DressLaunchLight(GameObject& light);

}  // namespace volleyn
