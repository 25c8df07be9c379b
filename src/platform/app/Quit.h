#pragma once

namespace volleyn {

/// Asks the running Application to shut down cleanly after this frame.
void Quit();
/// Whether Quit has been asked.
bool IsQuitting();

}  // namespace volleyn
