#pragma once

namespace volleyn {

/// Creates what is behind the start screen's interface: a camera, the backdrop, and boxes in motion. The boxes keep to
/// the middle of the screen, clear of a logo in the top third and of buttons in the bottom quarter.
void BuildStartBackground();

}  // namespace volleyn
