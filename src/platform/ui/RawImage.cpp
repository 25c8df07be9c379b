/*
 * Paints the chosen part of a texture over the object's rectangle, or plain white without one.
 */
#include "platform/ui/RawImage.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Painter.h"

namespace volleyn {

void RawImage::Paint(Painter& painter) {
    painter.Quad(Object().Rect().Bounds(), texture ? AtlasRegion{texture.get(), uvRect} : Atlas::Shared().White());
}

}  // namespace volleyn
