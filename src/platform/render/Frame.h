#pragma once

#include "platform/render/DrawList.h"

namespace volleyn {

class Window;

// A frame is what the cameras see, with the interface over it. Drawing needs a Window, which should outlive the
// Application. Both functions answer the number of draw calls.

/// Draws into the window's game viewport, with black bars around it. It shows at Window::Present.
int DrawFrame(const Window& window, const DrawList& interface);
/// Draws into an RGBA32 texture of the screen's size, and waits until the work is done.
int DrawFrame(Texture& target, const DrawList& interface);

}  // namespace volleyn
