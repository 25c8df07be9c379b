#pragma once

#include "platform/math/Math.h"
#include "platform/render/GpuObject.h"

namespace volleyn {

/// What every shader knows of the pass that it draws in: the block of Shaders/Common/View.glsl.
struct ViewUniforms {
    /// The texture unit that holds the ground's shadows.
    static constexpr int kShadowUnit = 7;

    /// With the light and the time of the present scene.
    static ViewUniforms For(const Mat4& viewProjection, Vec3 eye);
    /// Makes these the values for the draw calls that follow.
    void Apply(const GpuObject& buffer) const;

    Mat4 viewProjection{};
    Vec3 eye{};
    float time = 0;
    Vec4 towardsSun{};
    Vec4 sun{};
    Vec4 sky{};
    Vec4 bounce{};
    Vec4 rim{};
    Vec4 shadowMapping{};
};

}  // namespace volleyn
