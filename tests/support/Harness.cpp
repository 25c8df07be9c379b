/*
 * Drives an Application frame by frame: input is pushed as events, each followed by a frame, while
 * sounds, faults and log lines pile up until they are taken. The options outlive the application,
 * so ShutDown leaves the date and a new seed in them for the next Launch. Methods that take a path
 * search the live scene and turn the object found into a screen point. A launch must come before
 * anything that runs a frame.
 */
#include "support/Harness.h"

#include <thread>

#include "platform/input/Input.h"
#include "platform/storage/Files.h"
#include "support/Screenful.h"

namespace volleyn {

class Harness::SoundRecorder : public AudioOutput {
public:
    Voice Play(const AudioClip& clip, float volume, bool) override {
        if (volume > 0) names.push_back(clip.name);
        return 0;
    }

    std::vector<std::string> names;
};

Harness::Harness() : soundRecorder(std::make_shared<SoundRecorder>()) {
    options = {.dataFolder = sandbox.Path() / "data",
               .overlayFolder = sandbox.Path() / "overlay",
               .host = host,
               .audio = soundRecorder,
               .seed = 1,
               .virtualStart = kStartTime};
    // The listener holds `this` and fills two lists, which TakeFaults and TakeLog empty under the
    // same lock.
    Console::SetListener([this](Console::Level level, std::string_view line) {
        const std::scoped_lock lock(logMutex);
        (level == Console::Level::Fault ? faults : logLines).emplace_back(line);
    });
}

Harness::~Harness() {
    // The application goes first, so that faults logged during its destruction still find the
    // listener in place.
    application.reset();
    Console::SetListener({});
}

void Harness::Launch() {
    application = std::make_unique<Application>(options);
    RunFrames();
}

void Harness::ShutDown() {
    if (!application) return;
    // Both are read before the application is reset. Calling ShutDown again does nothing, so the
    // first date and seed stand.
    options.virtualStart = Time().UtcNow();
    options.seed = Rng().Next();
    application.reset();
}

void Harness::Restart(Ticks pause) {
    ShutDown();
    *options.virtualStart += pause;
    Launch();
}

void Harness::Open(std::string_view scene) {
    LoadScene(scene);
    RunFrames();
}

void Harness::Overlay(const std::filesystem::path& name, std::string_view content) {
    WriteFileAtomically(options.overlayFolder / name, content);
}

void Harness::RunFrames(int count) {
    while (count-- > 0) application->RunFrame();
}

bool Harness::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each frame and once more after the last. With three frames
    // allowed, it is asked up to four times, and if it holds at once no frame runs.
    for (int left = FramesIn(seconds); !condition(); RunFrames()) {
        if (left-- == 0) return false;
    }
    return true;
}

bool Harness::WaitUntil(const std::function<bool()>& condition, float seconds) {
    auto due = std::chrono::steady_clock::now();
    return RunUntil(
        [&] {
            if (condition()) return true;
            // The deadline moves on from the last deadline and not from now, so a slow frame is
            // made up for by shorter sleeps after it.
            std::this_thread::sleep_until(due += Ticks{std::chrono::seconds{1}} / kFramesPerSecond);
            return false;
        },
        seconds);
}

void Harness::Press(Vec2 point) {
    TheInput().Push({PointerInput::Kind::Press, pointer = point});
    RunFrames();
}

void Harness::Move(Vec2 point) {
    TheInput().Push({PointerInput::Kind::Move, pointer = point});
    RunFrames();
}

void Harness::Release() {
    // Lets go at the point that the last Press, Move or Wheel stored in `pointer`.
    TheInput().Push({PointerInput::Kind::Release, pointer});
    RunFrames();
}

void Harness::Wheel(Vec2 point, Vec2 notches) {
    TheInput().Push({PointerInput::Kind::Wheel, pointer = point, notches});
    RunFrames();
}

void Harness::Back() {
    TheInput().PushBackKey();
    RunFrames();
}

void Harness::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Harness::Drag(Vec2 from, Vec2 to, int steps) {
    Press(from);
    // Starts at 1 because Press has already been at `from`, and ends exactly at `to`. From x 0 to
    // 60 in 6 steps, the moves go to 10, 20 and so on up to 60.
    for (int step = 1; step <= steps; ++step) Move(mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Release();
}

GameObject& Harness::Find(std::string_view path) {
    const std::vector<GameObject*> found = ObjectsAt(path);
    if (found.empty()) throw std::invalid_argument(fmt::format("there is no {}", path));
    const auto shown = std::ranges::find_if(found, [](GameObject* object) { return IsOnScreen(*object); });
    return shown != found.end() ? **shown : *found.front();
}

bool Harness::IsShown(std::string_view path) {
    return std::ranges::any_of(ObjectsAt(path), [](GameObject* object) { return IsOnScreen(*object); });
}

std::string Harness::TextOf(std::string_view path) {
    if (const Text* text = Find(path).GetInChildren<Text>()) return text->GetText();
    throw std::invalid_argument(fmt::format("{} has no text", path));
}

void Harness::Click(std::string_view path) {
    // Several objects may share a path, so the first that can be clicked is tapped. If none can,
    // the error gives the reason for the one that Find prefers, and Find itself throws when the
    // path matches nothing.
    for (GameObject* object : ObjectsAt(path)) {
        if (WhyNotClickable(*object).empty()) return Tap(MiddleOf(*object));
    }
    throw std::runtime_error(fmt::format("{} {}", path, WhyNotClickable(Find(path))));
}

std::vector<std::string> Harness::TakeSounds() {
    return std::exchange(soundRecorder->names, {});
}

std::vector<std::string> Harness::TakeFaults() {
    const std::scoped_lock lock(logMutex);
    return std::exchange(faults, {});
}

std::vector<std::string> Harness::TakeLog() {
    const std::scoped_lock lock(logMutex);
    return std::exchange(logLines, {});
}

}  // namespace volleyn
