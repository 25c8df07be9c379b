#pragma once

namespace volleyn {

/// Asks the running Application to shut down cleanly after this frame.
void Quit();

}  // namespace volleyn
