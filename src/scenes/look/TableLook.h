#pragma once

namespace volleyn {

class GameObject;

enum class Theme { Meadow, Space };

/// Adds the light and the backdrop to the object that carries the Camera.
void DressSurroundings(GameObject& camera, Theme theme);
/// The top, with its surface at y = 0, and the rails. The desk must be at rest already, with its origin on the table's
/// long axis; it may be turned in any way.
void DressDesk(GameObject& desk, Theme theme);

}  // namespace volleyn
