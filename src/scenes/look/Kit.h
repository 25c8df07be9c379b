#pragma once

#include <functional>
#include <string>

#include "platform/math/Ease.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"

// What the models and the effects are put together from.
namespace volleyn {

inline constexpr Color kGold = Rgb(0xFFC531);
inline constexpr Color kSteel = Rgb(0xD5DEEA);
inline constexpr Color kNeon = Rgb(0x4FE3FF);
/// The turn that points an object's z axis up, as emitters and pictures that lie on the table want it.
inline constexpr Vec3 kZUp{-90, 0, 0};

/// Solid and shiny, in the colours of its mesh.
Asset<Material> Plastic();
/// The picture Effects/NAME, blended.
Asset<Material> Picture(std::string_view name, Color color = kWhite);

MeshRenderer& AddModel(GameObject& parent, std::string name, Asset<Mesh> mesh, Asset<Material> material);
/// A plastic model that throws a shadow. Its mesh is made once for each name.
GameObject& AddProp(GameObject& parent, std::string name, const std::function<Geometry()>& make);
/// A picture in the parent's xy plane.
MeshRenderer& AddPicture(GameObject& parent, std::string_view name, Vec2 size, Color color = kWhite);
/// Particles that show the picture of that name, or plastic ones when the style has a mesh.
ParticleSystem& AddParticles(GameObject& parent, std::string name, ParticleStyle style);
/// A child for what lies on the table or rises from it: its z axis points up.
GameObject& AddUpright(GameObject& parent, float height);

/// Poses over and over, with the share of the period that has passed.
void Loop(GameObject& object, float period, std::function<void(float turn)> pose);
/// A sine that comes round once as `turn` goes from 0 to 1.
float Wave(float turn);

/// A flat convex shape on the plane y = 0, from an anticlockwise outline of (x, z) points.
Geometry Plate(const std::vector<Vec2>& outline);

}  // namespace volleyn
