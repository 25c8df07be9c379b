#pragma once

#include <functional>
#include <string>

#include "gameplay/box/BoomEffect.h"
#include "platform/math/Ease.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "scenes/ui/Motion.h"

// What the models and the effects are put together from.
namespace volleyn {

using Motion::Loop;
using Motion::Wave;

inline constexpr Color kGold = Rgb(0xFFC531);
inline constexpr Color kSteel = Rgb(0xD5DEEA);
inline constexpr Color kNeon = Rgb(0x4FE3FF);

/// Solid and shiny, in the colours of its mesh.
Asset<Material> Plastic();
/// The picture Effects/NAME, blended.
Asset<Material> PictureMaterial(std::string_view name, Color color = kWhite);

MeshRenderer& AddModel(GameObject& parent, std::string name, Asset<Mesh> mesh, Asset<Material> material);
/// A plastic model that throws a shadow. Its mesh is made once for each name.
GameObject& AddProp(GameObject& parent, std::string name, const std::function<Geometry()>& make);
/// A picture in the parent's xy plane.
MeshRenderer& AddPicture(GameObject& parent, std::string_view name, Vec2 size, Color color = kWhite);
/// Particles that show the picture of that name, or plastic ones when the style has a mesh.
ParticleSystem& AddParticles(GameObject& parent, std::string name, ParticleStyle style);
/// A child for what lies on the table or rises from it: its z axis points up.
GameObject& AddUpright(GameObject& parent, float height);

/// A flat convex shape on the plane y = 0, from an anticlockwise outline of (x, z) points.
Geometry Polygon(const std::vector<Vec2>& outline);

}  // namespace volleyn
