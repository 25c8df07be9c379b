#pragma once

#include <array>

#include "platform/render/Renderer.h"

namespace volleyn {

/// A ribbon that follows its object and faces the camera. Its texture's u runs from the object to the tail.
class TrailRenderer : public Renderer {
public:
    void Clear() { count = 0; }
    void Submit(DrawQueue& queue) const override;

    /// How many seconds of the way it shows: at most half a second.
    float time = 0.25f;
    float startWidth = 1;
    float endWidth = 1;
    /// A factor on the width that falls from 1 at the object to this at the tail.
    float taper = 0;
    float widthScale = 1;
    Color startColor = kWhite;
    Color endColor = WithAlpha(kWhite, 0);

private:
    void OnEnable() override;
    void LateUpdate() override;

    /// One for each frame, the newest first.
    std::array<Vec3, 31> points{};
    int count = 0;
};

}  // namespace volleyn
