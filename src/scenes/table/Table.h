#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

enum class GameMode { Normal, Space };

/// The measures of the table, whose surface lies at y = 0, and the stuff that it is made of.
namespace Table {

inline constexpr float kHalfWidth = 3.3f;
inline constexpr float kNear = -4.4f;
inline constexpr float kFar = 7.7f;
inline constexpr float kMiddle = (kNear + kFar) / 2;
/// The launch lane lies on the player's side of this line.
inline constexpr float kLaunchLine = -2.9f;

// What holds the boxes in is far thicker and taller than what is drawn, so that nothing gets through or over it.
inline constexpr float kThickness = 6;
inline constexpr float kWallHeight = 40;

enum Layer { kTouchLayer = 9, kLidLayer, kBombLayer };

struct Surface {
    float friction = 0;
    float restitution = 0;
};

/// Gives the object a collider between two corners of its own space.
BoxCollider& AddBlock(GameObject& object, Vec3 min, Vec3 max, Surface surface = {});
/// The same for a trigger.
BoxCollider& AddZone(GameObject& object, Vec3 min, Vec3 max);

GameObject& AddPlace(GameObject& parent, std::string name, Vec3 position);

}  // namespace Table

}  // namespace volleyn
