/*
 * Builds rotations from angles or directions, takes them apart again, and steps a damped spring.
 * Normalized turns a vector too short to trust into exactly zero, and AngleAxis and LookRotation
 * test for that zero to answer with no rotation.
 */
#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace volleyn {
namespace {

// Noise just below zero becomes 0 rather than nearly 360: -90 gives 270, but -0.00005 gives 0.
float WrapDegrees(float radians) {
    constexpr float kNoise = 1e-4f;
    const float degrees = glm::degrees(radians);
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3{};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is the turned forward axis. Its length in the xz plane is the cosine of x,
    // so x stays within 90 degrees of level.
    const float cosX = std::hypot(m[2].x, m[2].z);
    const float x = WrapDegrees(std::atan2(-m[2].y, cosX));
    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    if (cosX < 1e-4f) return {x, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {x, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // When up runs along forward their cross product vanishes, so an axis well away from z stands
    // in.
    if (x == Vec3{}) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? kUp : kForward, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    const float newOffset = (offset + drift) * decay;
    velocity = (velocity - omega * drift) * decay;
    // The step above is the spring's exact solution, stable for a long deltaTime too. An offset
    // that changes sign has crossed the target, so the motion ends there.
    if (offset * newOffset >= 0) return target + newOffset;
    velocity = 0;
    return target;
}

}  // namespace volleyn
