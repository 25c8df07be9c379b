#pragma once

#include "platform/render/DrawQueue.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture.h"

namespace volleyn {

/// Paints the shadows on the ground into a small blurred map: the casters flattened along the sunlight in red, and
/// flattened straight down in green, for the darkness where a thing stands. Being small makes it both soft and cheap.
class ShadowPass {
public:
    /// Leaves the map bound for the shader "Ground", and answers the number of draw calls.
    int Draw(const std::vector<DrawQueue::Caster>& casters);

private:
    static constexpr IVec2 kMapSize{128, 256};

    int Flatten(const std::vector<DrawQueue::Caster>& casters, const Rect& area, Vec3 direction, Color channel);

    DrawQueue queue;
    Asset<Material> castMaterial = Material::Create("Shadow/Cast");
    Asset<Material> blurMaterial = Material::Create("Shadow/Blur");
    Texture sharp{kMapSize, PixelFormat::RGBA32};
    Texture soft{kMapSize, PixelFormat::RGBA32};
    RenderTarget sharpTarget;
    RenderTarget softTarget;
};

}  // namespace volleyn
