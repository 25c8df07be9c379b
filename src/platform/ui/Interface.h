#pragma once

#include "platform/math/Math.h"

namespace volleyn {

struct DrawList;
class Graphic;

/// All canvases together.
namespace Interface {

// Its steps of a frame, called by the Application.
void HandleInput();
void LayOut();

/// Replaces the list's content with the interface as it stands.
void Draw(DrawList& list);

/// The topmost graphic that stops the pointer at this screen point, or null.
Graphic* GraphicAt(Vec2 point);

}  // namespace Interface
}  // namespace volleyn
