#pragma once

#include "platform/math/Math.h"

namespace volleyn {

class GameObject;

// These add what is seen, in children of an object that is neither turned nor scaled.

/// With an Animator that has the states "H_Chuizi1" and "H_Chuizi2". It strikes the table at the object's position.
void DressHammer(GameObject& hammer);
/// With an Animator that has the states "HoleOpen" and "HoleDisapeared". The object stands on the table.
void DressBlackHole(GameObject& hole);
/// A bomb of radius 0.5, and its blast, which goes off when it is switched on.
void DressBomb(GameObject& model);
void DressBombBlast(GameObject& blast);
// Each of these fills a box of that half-size. Moving it is left to the caller.
void DressPushRod(GameObject& rod, Vec3 halfSize);
void DressPushBar(GameObject& bar, Vec3 halfSize);
void DressSweeper(GameObject& sweeper, Vec3 halfSize);
/// The arrows lie on the table whatever the zone's height.
void DressSpeedZone(GameObject& zone, Vec2 halfSize);

}  // namespace volleyn
