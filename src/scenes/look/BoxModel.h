#pragma once

#include "platform/render/MeshRenderer.h"

namespace volleyn {

/// What is seen of a box, wherever it is shown. Its numbers read upright when it is not turned.
struct BoxModel {
    static constexpr float kPlainHalfSize = 0.9f;
    static constexpr float kJewelHalfSize = 0.49f;
    static constexpr float kBallRadius = 0.4f;

    // Each adds the model to the parent. `upright` are the angles at which the parent is to show its numbers upright.
    static BoxModel Plain(GameObject& parent, Vec3 upright = {});
    static BoxModel Jewel(GameObject& parent, Vec3 upright = {});
    static BoxModel Cash(GameObject& parent, Vec3 upright = {});
    static BoxModel WildBall(GameObject& parent);
    /// A plain box that wears the colour and the number of one of the first ten levels.
    static BoxModel Numbered(GameObject& parent, int level);

    /// The material that all skin overlays share.
    static Asset<Material> SkinMaterial();

    MeshRenderer& body;
    // Children of the body, where it has them. The skin starts switched off.
    MeshRenderer* numbers = nullptr;
    GameObject* skin = nullptr;
};

}  // namespace volleyn
