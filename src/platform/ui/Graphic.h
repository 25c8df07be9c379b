#pragma once

#include <utility>

#include "platform/resources/Resources.h"
#include "platform/ui/Element.h"

namespace volleyn {

class Material;
class Painter;

/// Something that is drawn in its object's rectangle. The fields of every graphic may be changed at any time.
class Graphic : public Element {
public:
    /// Draws in the object's own space. The painter already holds the colour and the material.
    virtual void Paint(Painter& painter) = 0;
    /// Does, the first time that it is asked and whether the graphic is shown or not, what its first drawing would
    /// otherwise have to do: decoding pictures, making glyphs. Answers whether it was the first time.
    bool PrepareOnce() {
        if (std::exchange(prepared, true)) return false;
        Guard([&] { Prepare(); });
        return true;
    }

    void SetAlpha(float alpha) { color.a = alpha; }

    Color color = kWhite;
    /// Whether the rectangle stops the pointer, however transparent the picture is.
    bool raycastTarget = true;
    /// Null for the shader "UI/Default".
    Asset<Material> material;

private:
    virtual void Prepare() {}

    bool prepared = false;
};

}  // namespace volleyn
