#pragma once

namespace volleyn {

class BoxObj;
class GameObject;
class NormalResCtrl;

/// Gives the holder its colours, textures, skin material and effect templates: all but its boxes, layouts and icons.
void FillLooks(NormalResCtrl& looks);

// Each of these gives a box its model, numbers, skin, trail and entrance, and sets the box's fields for them.
/// Of half-size 0.9.
void DressPlainBox(BoxObj& box);
void DressCashBox(BoxObj& box);
/// Of half-size 0.49.
void DressColorBox(BoxObj& box);
/// Of radius 0.4.
void DressWildBall(BoxObj& box);

}  // namespace volleyn
