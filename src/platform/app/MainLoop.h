#pragma once

namespace volleyn {

class Application;
class Window;

/// Runs and shows the game in real time, until it quits or the window is closed.
void RunMainLoop(Application& application, Window& window);

}  // namespace volleyn
