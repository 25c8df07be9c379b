#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Measurable.h"
#include "platform/ui/Sprite.h"

namespace volleyn {

/// Shows a sprite, or a plain rectangle of its colour when it has none.
class Image : public Graphic, public Measurable {
public:
    /// Widths in the sprite's pixels.
    struct Border {
        static constexpr Border All(float width) { return {width, width, width, width}; }

        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    /// How the part that is shown grows with the fill amount.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    Sprite* ShownSprite() const { return (overrideSprite ? overrideSprite : sprite).get(); }
    /// Gives the rectangle the size of the sprite.
    void SetNativeSize();

    LayoutSizes SizesAlong(int axis) override;
    void Paint(Painter& painter) override;

    Asset<Sprite> sprite;
    /// Shown in place of `sprite` while it is set.
    Asset<Sprite> overrideSprite;
    /// Slices the sprite in nine: the corners keep their size, and shrink only where the rectangle is too small.
    Border border;
    /// Design units to a pixel of the border.
    float borderScale = 1;
    /// Centres the sprite in the rectangle, as large as it fits without being stretched.
    bool preserveAspect = false;
    /// The two round fills start at the top and ignore the border.
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

private:
    void Prepare() override;
    /// Where the sprite goes in the object's rectangle, and how large each of its pixels is there.
    std::pair<Rect, float> Placement(const Sprite* shown) const;
};

}  // namespace volleyn
