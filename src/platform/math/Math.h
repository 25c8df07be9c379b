#pragma once

#include <cstdint>

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x to the right, y up, z away from the player. Angles are degrees.
namespace volleyn {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green and blue as a designer writes them (sRGB), and straight alpha, each from 0 to 1.
using Color = glm::vec4;

using glm::mix;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// The colour 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 0xFF) / 255.0f, (hex >> 8 & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) {
    return {color.x, color.y, color.z, alpha};
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// The blend from a to b, held at its ends.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return mix(a, b, Clamp01(t));
}

/// The unit vector along v, or zero when v has no direction to speak of.
Vec3 Normalized(Vec3 v);

/// The part of v that lies in the table's plane.
constexpr Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Angles in [0, 360) that FromEuler turns back into this rotation.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward axis is `forward` and whose up axis is as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// One step of a critically damped spring that reaches its target in about smoothTime and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction{};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace volleyn
