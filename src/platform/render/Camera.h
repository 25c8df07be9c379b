#pragma once

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/Roster.h"

namespace volleyn {

class Texture;

/// Looks along its object's forward axis and draws onto the screen, or into a texture for the interface to show.
class Camera : public Component {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFF;

    /// The first running camera that has no target texture: the one that draws the screen. Null when there is none.
    static Camera* Main();
    static Roster<Camera>& Running();

    /// The size of the screen or of the target texture.
    IVec2 PixelSize() const;
    Mat4 View() const;
    Mat4 Projection() const;

    /// A screen point, and as z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Ray ScreenRay(Vec2 screenPoint) const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of the view.
    float orthographicSize = 5;
    /// Depth has 16 bits, so the near plane should be as far out as the scene allows.
    float nearClip = 1;
    float farClip = 200;

    Color backgroundColor = kBlack;
    /// The layers that it draws.
    std::uint32_t cullingMask = kAllLayers;
    /// The layers whose colliders the pointer can hit.
    std::uint32_t pointerMask = 0;
    /// An RGBA32 texture. With a clear background, the interface shows through around what was drawn.
    Asset<Texture> targetTexture;

private:
    void OnEnable() override { Running().Add(*this); }
    void OnDisable() override { Running().Remove(*this); }
};

}  // namespace volleyn
