#pragma once

#include <cstdint>
#include <optional>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace volleyn {

/// A set of object layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{};
    Vec3 normal{};
    float distance;
};

/// These settings last for the Application's life, not just the scene's.
namespace Physics {

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// At first every layer collides with every other. A body has the layer of its first collider's object.
void SetLayersCollide(int layerA, int layerB, bool collide);

/// The nearest collider or trigger along the ray, whose direction has length 1.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);

/// Advances the bodies by one frame, then delivers contacts and triggers. Called by the Application.
void Step();

}  // namespace Physics
}  // namespace volleyn
