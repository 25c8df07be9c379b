#pragma once

#include <vector>

#include "platform/render/ParticleSystem.h"

// Particle effects, and the pieces that they share. An effect's z axis points up.
namespace volleyn {

/// These two add a BoomEffect. A merge's burst grows with the combo, which counts from 1.
void BuildMergeBurst(GameObject& burst, int combo);
void BuildCrumble(GameObject& burst);
void BuildSpeedSparks(GameObject& sparks);
/// Waits to be moved and played, again and again.
ParticleSystem& AddArrivalSparks(GameObject& parent);

std::vector<Color> BrightColors();

ParticleSystem& AddFlash(GameObject& parent, float size, Color color = kWhite);
/// A ring that runs outwards in the xy plane.
ParticleSystem& AddShockwave(GameObject& parent, float size, Color color = kWhite);
ParticleSystem& AddStreaks(GameObject& parent, int count, float speed, Color color = kWhite);
ParticleSystem& AddStars(GameObject& parent, int count, float speed);
ParticleSystem& AddPuffs(GameObject& parent, int count, float size, std::vector<Color> colors);
ParticleSystem& AddConfetti(GameObject& parent, int count, float speed);
/// Sparkles that come and go, without end, around a body of that half-size.
ParticleSystem& AddTwinkle(GameObject& parent, float halfSize);

}  // namespace volleyn
