/*
 * Opens an SDL window with an OpenGL ES context, fits the game's fixed shape into it and turns SDL
 * events into game input. Both ways of opening first set hints, then start SDL's video, and then
 * run the shared constructor, an order that SDL depends on. Event positions and the game's screen
 * size both derive from GameViewport(), so pointer and picture agree when the window is resized.
 */
#include "platform/window/Window.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/app/Application.h"
#include "platform/base/Hush.h"
#include "platform/input/Input.h"
#include "platform/render/Bitmap.h"
#include "platform/resources/Resources.h"
#include "platform/storage/Files.h"

namespace volleyn {
namespace {

// Call it straight after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void Fail(std::string_view what) {
    throw FatalError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Left to itself, SDL falls back on a driver that shows nothing.
bool IsWithoutDisplay() {
    // SDL returns null here until video has been initialised, and a string_view cannot be made
    // from null, so this may only be called after a successful SDL_InitSubSystem. A driver that
    // was named through SDL_VIDEODRIVER is accepted as a deliberate choice.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !std::getenv("SDL_VIDEODRIVER");
}

/// The drivers through which SDL can show a message box.
bool IsOnDesktop() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "x11" || driver == "wayland";
}

/// What to tell a player whose display cannot be reached.
std::string DisplayAdvice() {
    // Names the variables that are set and not empty, as in "DISPLAY is :0", and asks about both
    // when neither is.
    std::vector<std::string> named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* name = std::getenv(variable);
        if (name && *name) named.push_back(fmt::format("{} is {}", variable, name));
    }
    return named.empty() ? "is DISPLAY or WAYLAND_DISPLAY set?" : fmt::format("{}", fmt::join(named, " and "));
}

// Scales by the smaller ratio, so that both sides fit. A shape of 600 by 1000 in a space of 900 by
// 800 has the ratios 1.5 and 0.8, and becomes 480 by 800. The clamp keeps a very thin result at
// least one pixel wide and stops rounding from passing the space.
IVec2 FitInside(IVec2 shape, IVec2 space) {
    const Vec2 ratios = Vec2(space) / Vec2(shape);
    return glm::clamp(IVec2(glm::round(Vec2(shape) * std::min(ratios.x, ratios.y))), IVec2(1), space);
}

// The space is capped at the default size, so a large display does not enlarge the window. The
// usable bounds leave out panels and docks but not the window's own title bar, for which height is
// set aside.
IVec2 DefaultSize() {
    constexpr int kRoomForTitleBar = 48;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Screen::kDefaultSize;
    return FitInside(Screen::kDefaultSize, glm::min(Screen::kDefaultSize, {usable.w, usable.h - kRoomForTitleBar}));
}

void SetIcon(SDL_Window* window) {
    const auto icon = Bitmap::Decode(ReadFile(Resources::Folder() / "Icon.png").value_or(""));
    if (!icon) return;
    Bitmap topDown(icon->Size(), PixelFormat::RGBA32);
    const int width = icon->Size().x, height = icon->Size().y;
    // Bitmap rows run from the bottom up, while SDL expects the top row first.
    for (int y = 0; y < height; ++y) std::ranges::copy(icon->Row(y), topDown.Row(height - 1 - y).begin());
    // The surface borrows topDown's pixels without copying them, so the bitmap has to outlive it.
    // SDL_SetWindowIcon makes its own copy, after which both can go.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.Bytes().data(), width, height, 32, 4 * width,
                                                              SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

// The hints come before the initialisation because SDL reads the driver's settings as it starts.
std::unique_ptr<Window> Window::Open(std::optional<IVec2> size) {
    const Hush hush;
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Through GLX a missing or broken driver is an X protocol error, on which Xlib ends the process. EGL reports it,
    // and is also what the offscreen context of the tests draws with.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot reach a display");
    if (IsWithoutDisplay()) throw FatalError("cannot reach a display: " + DisplayAdvice());
    // The constructor is private, which puts it out of reach of std::make_unique.
    std::unique_ptr<Window> opened(
        new Window(size.value_or(DefaultSize()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_SetWindowMinimumSize(opened->window, Screen::kDefaultSize.x / 4, Screen::kDefaultSize.y / 4);
    SetIcon(opened->window);
    // Waits for the vertical blank on each swap. It applies to the current context, so it has to
    // follow the constructor.
    SDL_GL_SetSwapInterval(1);
    return opened;
}

std::unique_ptr<Window> Window::OpenOffscreen(IVec2 size) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Leaves SIGINT and SIGTERM with their usual effect instead of turning them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start the offscreen video driver");
    return std::unique_ptr<Window>(new Window(size, SDL_WINDOW_HIDDEN));
}

// SDL counts the initialisations of a subsystem, so this works with or without an open window, and
// the call at the end undoes only the one made here.
void Window::ShowError(const std::string& message) {
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    if (IsOnDesktop()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Volleyn", message.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL picks the pixel format when it creates the window, so the attributes have to be set before
// that. The caller must have started the video subsystem, which the destructor shuts down again.
Window::Window(IVec2 size, std::uint32_t flags) : shape(size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow("Volleyn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    // A failed window leaves the context null too, so one check covers both.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) Fail("cannot open a window with OpenGL ES 3");
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IVec2 Window::PixelSize() const {
    IVec2 pixels{};
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // A size of zero would end up as a divisor in the conversions that use this.
    return glm::max(pixels, 1);
}

// Centres the game and splits what is left into equal bars. A shape of 600 by 1000 in 1000 by 800
// pixels gets a size of 480 by 800 and the origin (260, 0).
Window::Viewport Window::GameViewport() const {
    const IVec2 size = FitInside(shape, PixelSize());
    return {(PixelSize() - size) / 2, size};
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
}

// Events come in the desktop's units from the top left, which on a dense display are larger than pixels.
Vec2 Window::ToScreenPoint(int x, int y) const {
    IVec2 units{};
    SDL_GetWindowSize(window, &units.x, &units.y);
    // Flips y, takes the middle of the unit, scales to pixels and subtracts the viewport's corner.
    // In a window 400 units and 800 pixels high, y = 0 becomes 399.5 units, or 799 pixels, before
    // the subtraction. Points over the bars come out negative or beyond the viewport's size.
    return (Vec2(x, units.y - 1 - y) + 0.5f) * Vec2(PixelSize()) / Vec2(units) - Vec2(GameViewport().origin);
}

// SDL presents the first finger on a touch screen as the left button.
void Window::ForwardPointer(const SDL_Event& event) const {
    using enum PointerInput::Kind;
    switch (event.type) {
        case SDL_MOUSEMOTION: return TheInput().Push({Move, ToScreenPoint(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return TheInput().Push(
                {event.button.state ? Press : Release, ToScreenPoint(event.button.x, event.button.y)});
        case SDL_MOUSEWHEEL:
            return TheInput().Push({Wheel,
                                    ToScreenPoint(event.wheel.mouseX, event.wheel.mouseY),
                                    {event.wheel.preciseX, event.wheel.preciseY}});
    }
}

// Empties the event queue, but stops at a quit event and leaves the rest unread.
bool Window::Pump(Application& application) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;  // Also SIGINT and SIGTERM.
        // Acts on release, so holding the key down does not repeat it.
        if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE) TheInput().PushBackKey();
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) application.SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) application.SetFocus(false);
        }
        ForwardPointer(event);
    }
    // Set on each completed pass, so a resize needs no event handling of its own.
    Screen::SetSize(GameViewport().size);
    return true;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

}  // namespace volleyn
