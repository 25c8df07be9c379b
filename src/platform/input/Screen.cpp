/*
 * Holds the size of the drawing area in pixels, which is at least 1 each way.
 */
#include "platform/input/Screen.h"

#include "platform/base/Static.h"

namespace volleyn::Screen {
namespace {

Static<IVec2> size{[] { return kDefaultSize; }};

}  // namespace

IVec2 Size() {
    return size.Value();
}

void SetSize(IVec2 pixels) {
    size = glm::max(pixels, 1);
}

}  // namespace volleyn::Screen
