#pragma once

#include "platform/render/MeshRenderer.h"

namespace volleyn {

/// A picture that fills the view of the camera on its parent, cropped and never stretched.
class Backdrop : public MeshRenderer {
public:
    static constexpr float kDistance = 60;

    /// Marks an opaque rectangle in its object's xz plane. The backdrop leaves out what that hides, since a renderer
    /// without a GPU pays for hidden pixels too.
    class Cover : public Component {
    public:
        Rect area;

    private:
        void OnEnable() override { cover = this; }
    };

    explicit Backdrop(Asset<Texture> picture);

    void Submit(DrawQueue& queue) const override;

private:
    static inline Static<Ref<Cover>> cover;

    /// Where the picture lies at kDistance, in the camera's space.
    Rect Extent() const;
    /// The point at kDistance that a corner of the cover hides.
    Vec2 Behind(Vec2 corner) const;
};

}  // namespace volleyn
