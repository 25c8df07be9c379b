#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/render/Bitmap.h"
#include "support/ScriptedHost.h"
#include "support/TempFolder.h"

namespace volleyn {

/// Runs an Application on the virtual clock, with a scripted host and no window, and records what a player would hear
/// and what went wrong. The tests, the driver and the benchmarks all stand on it.
class Harness {
public:
    static constexpr DateTime kStartTime =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours{12};

    /// Sets `options` to temporary folders and a fixed seed and date, and starts nothing yet.
    Harness();
    ~Harness();

    /// Starts the application from `options` and runs its first frame.
    void Launch();
    /// The date goes on from here at the next launch.
    void ShutDown();
    void Restart(Ticks pause = {});
    /// Loads the scene and runs the frame that brings it in.
    void Open(std::string_view scene);
    Application& App() { return *application; }

    /// Writes a file, such as "JsonFile/Tessavo_level.json", that replaces the built-in one.
    void Overlay(const std::filesystem::path& name, std::string_view content);

    void RunFrames(int count = 1);
    void RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }
    /// Runs until the condition holds; false when it still does not after that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// The same at the pace of the wall clock, so that servers and threads can keep up.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);

    // Each of these is one event followed by one frame. Positions are screen points.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Wheel(Vec2 point, Vec2 notches);
    void Back();

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int steps = 6);

    // These take a path as Screenful.h tells.
    /// One that is shown comes before one that is not. Throws when there is none.
    static GameObject& Find(std::string_view path);
    static bool IsShown(std::string_view path);
    /// Of the first Text on or below the object.
    static std::string TextOf(std::string_view path);
    /// Taps the middle of the button. Throws when it is hidden, covered or not interactable.
    void Click(std::string_view path);

    /// Draws the frame, to the end, and answers the number of draw calls. The first call makes a GL context.
    int Draw();
    /// Draws the frame. Its pixels are screen points.
    Bitmap Screenshot();
    /// As a PNG file.
    void SaveScreenshot(const std::filesystem::path& file);

    // Each of these answers what has happened since it was last asked.
    /// The names of the clips that were started, unless muted.
    std::vector<std::string> TakeSounds();
    /// Escaped exceptions, missing resources and missing glyphs.
    std::vector<std::string> TakeFaults();
    /// The other lines of the engine's log.
    std::vector<std::string> TakeLog();

private:
    class SoundRecorder;

    TempFolder sandbox;
    std::shared_ptr<SoundRecorder> soundRecorder;
    std::mutex logMutex;
    std::vector<std::string> faults;
    std::vector<std::string> logLines;
    Vec2 pointer{};

public:
    const std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
    Application::Options options;

private:
    std::unique_ptr<Application> application;
};

}  // namespace volleyn
