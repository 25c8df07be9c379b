#pragma once

namespace volleyn {

/// The start screen's logo, buttons and music.
void BuildStartScreen();

}  // namespace volleyn
