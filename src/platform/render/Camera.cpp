/*
 * Turns a camera's settings and its object's pose into matrices and converts between world and
 * screen points. Enabled cameras share one roster, from which the screen's camera is picked. The
 * projection and both conversions start from PixelSize, so they follow the target texture when one
 * is set.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/input/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

Camera* Camera::Main() {
    return Running().FindIf([](const Camera& camera) { return !camera.targetTexture; });
}

Roster<Camera>& Camera::Running() {
    static Static<Roster<Camera>> running;
    return running;
}

IVec2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

Mat4 Camera::View() const {
    const Vec3 eye = Object().Position();
    return glm::lookAt(eye, eye + Object().Forward(), Object().Up());
}

Mat4 Camera::Projection() const {
    const Vec2 pixels = PixelSize();
    const float aspect = pixels.x / pixels.y;
    if (!orthographic) return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec4 seen = View() * Vec4(world, 1);
    const Vec4 clip = Projection() * seen;
    // Dividing by w gives -1 to 1, which becomes 0 to 1 and then pixels: 0.5 across 800 pixels
    // lands at 600.
    return {(Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(PixelSize()), seen.z};
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
    const Mat4 projection = Projection();
    // Undoes the projection's scale. With orthographicSize 5 that scale is 0.2, so the top edge
    // lies 5 units up; in perspective the offset holds at distance 1.
    const Vec2 offset = (screenPoint / Vec2(PixelSize()) * 2.0f - 1.0f) / Vec2(projection[0][0], projection[1][1]);
    const Vec3 across = Object().Rotation() * Vec3(offset, 0);
    if (orthographic) return {Object().Position() + across, Object().Forward()};
    return {Object().Position(), glm::normalize(Object().Forward() + across)};
}

}  // namespace volleyn
