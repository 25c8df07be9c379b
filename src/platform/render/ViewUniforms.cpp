/*
 * Gathers the camera, time and present lighting into one block and uploads its bytes as they lie,
 * so the order of the fields must match the shaders' block.
 */
#include "platform/render/ViewUniforms.h"

#include <GLES3/gl3.h>

#include "platform/base/Clock.h"
#include "platform/render/Light.h"

namespace volleyn {
namespace {

/// The time starts again after this many frames, before a float grows too coarse for it.
constexpr int kTimePeriod = 3600 * kFramesPerSecond;

Vec4 ToLinear(Color color) {
    // Squaring approximates the way from display to linear values: 0.5 becomes 0.25.
    return color * color;
}

}  // namespace

ViewUniforms ViewUniforms::For(const Mat4& viewProjection, Vec3 eye) {
    const Lighting& light = Light::Current();
    // shadowMapping holds a scale and an offset: a minimum of -10 and a size of 20 give 0.05 and
    // 0.5, taking 10 to 1.
    const Rect area = light.shadowArea.value_or(Rect{{0, 0}, {1, 1}});
    return {.viewProjection = viewProjection,
            .eye = eye,
            .time = static_cast<float>(Time().Frame() % kTimePeriod) * kFrameTime,
            .towardsSun = Vec4(-Normalized(light.direction), 0),
            .sun = ToLinear(light.sun),
            .sky = ToLinear(light.sky),
            .bounce = ToLinear(light.bounce),
            .rim = ToLinear(light.rim),
            .shadowMapping = Vec4(1.0f / area.Size(), -area.min / area.Size())};
}

void ViewUniforms::Apply(const GpuObject& buffer) const {
    // This also binds the buffer to the general target, which glBufferData fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer.Id());
    glBufferData(GL_UNIFORM_BUFFER, sizeof(*this), this, GL_STREAM_DRAW);
}

}  // namespace volleyn
