#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/math/Math.h"

struct SDL_Window;
union SDL_Event;

namespace volleyn {

class Application;

/// A window with a current OpenGL ES 3 context. However it is stretched, the game keeps its shape inside it.
class Window {
public:
    /// Where the game is shown, in pixels from the lower left corner.
    struct Viewport {
        IVec2 origin{};
        IVec2 size{};
    };

    /// Without a size it takes the default, or less where the display is small. Throws FatalError when there is no
    /// display or no GL.
    static std::unique_ptr<Window> Open(std::optional<IVec2> size);
    /// A context to draw pictures with, which needs no display.
    static std::unique_ptr<Window> OpenOffscreen(IVec2 size);
    /// Shows the message in a box on the desktop, and returns once the user has dismissed it. Where no display can be
    /// reached it shows nothing and returns at once.
    static void ShowError(const std::string& message);
    ~Window();

    /// Hands input and focus changes to the application. False once the user or the system has asked for the end.
    bool Pump(Application& application);
    void Present();

    Viewport GameViewport() const;
    IVec2 PixelSize() const;
    bool IsMinimized() const;

private:
    Window(IVec2 size, std::uint32_t flags);

    Vec2 ToScreenPoint(int x, int y) const;
    void ForwardPointer(const SDL_Event& event) const;

    IVec2 shape{};
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace volleyn
