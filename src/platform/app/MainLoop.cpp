#include "platform/app/MainLoop.h"

#include <thread>

#include "platform/app/Application.h"
#include "platform/render/Frame.h"
#include "platform/ui/Interface.h"
#include "platform/window/Window.h"

namespace volleyn {
namespace {

using Steady = std::chrono::steady_clock;

/// Deals out frames of logic at their fixed rate, whatever the display's.
class Pacer {
public:
    /// Sleeps until a frame is due, and answers how many are.
    int WaitForFrames() {
        std::this_thread::sleep_until(due - kEarly);
        const auto now = Steady::now();
        int frames = 1;
        for (due += kFrame; due + kLate <= now && frames < kMostAtOnce; due += kFrame) ++frames;
        if (frames == kMostAtOnce) due = now + kFrame;
        return frames;
    }

    /// Until when the time before the next frame can be spent on other work.
    Steady::time_point IdleUntil() const { return due - kEarly; }

private:
    static constexpr auto kFrame = Steady::duration{std::chrono::seconds{1}} / kFramesPerSecond;
    // The slack on both sides lets a 60 Hz display set the beat without a frame being doubled whenever it jitters.
    static constexpr auto kEarly = kFrame / 8;
    static constexpr auto kLate = kFrame / 2;
    /// After a longer stall the game takes up where it was, rather than racing to catch up.
    static constexpr int kMostAtOnce = 6;

    Steady::time_point due = Steady::now();
};

}  // namespace

void RunMainLoop(Application& application, Window& window) {
    Pacer pacer;
    DrawList interface;
    while (!application.IsQuitting()) {
        const int frames = pacer.WaitForFrames();
        if (!window.Pump(application)) return;
        for (int frame = 0; frame < frames; ++frame) application.RunFrame();
        if (window.IsMinimized()) continue;
        Interface::Draw(interface);
        DrawFrame(window, interface);
        window.Present();
        Interface::Prepare(pacer.IdleUntil());
    }
}

}  // namespace volleyn
