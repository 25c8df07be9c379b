#pragma once

#include <chrono>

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

/// Spends the time until the deadline on graphics that have never been prepared, hidden panels among them, so that
/// showing them later costs no more than drawing them. Answers whether it got through all of them.
bool Prepare(std::chrono::steady_clock::time_point deadline);

/// The topmost graphic that stops the pointer at this screen point, or null.
Graphic* GraphicAt(Vec2 point);

}  // namespace Interface
}  // namespace volleyn
