#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/audio/AudioOutput.h"
#include "platform/base/Clock.h"
#include "platform/base/Static.h"
#include "platform/host/Host.h"
#include "platform/input/Screen.h"
#include "platform/math/Random.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"

namespace volleyn {

/// One run of the game. It owns all state, so destroying it and making another on the same data folder is a restart.
/// It needs no window, no GL context and no sound device. One can exist at a time.
class Application {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// Files here replace the built-in resources of the same path.
        std::filesystem::path overlayFolder;
        /// The first of them is loaded by the first frame.
        SceneList scenes;
        std::shared_ptr<Host> host;
        std::shared_ptr<AudioOutput> audio;
        IVec2 screenSize = Screen::kDefaultSize;
        /// Absent: a different game every time.
        std::optional<std::uint64_t> seed;
        /// Absent: the real clock.
        std::optional<DateTime> virtualStart;
    };

    /// Throws FatalError when the data folder cannot be used.
    explicit Application(Options options);
    ~Application();

    /// Advances the game by a sixtieth of a second.
    void RunFrame();
    void SetFocus(bool value);
    bool IsQuitting() const { return quitting; }

private:
    friend Clock& Time();
    friend Random& Rng();
    friend KeyValueStore& Store();
    friend Host& TheHost();
    friend AudioOutput& TheAudioOutput();
    friend World& TheWorld();
    friend const std::filesystem::path& PersistentDataFolder();
    friend void Quit();

    /// Makes the Application reachable for the whole life of the members that follow it.
    struct Registration {
        explicit Registration(Application& application);
        ~Registration();
    };

    Registration registration{*this};
    DataFolder dataFolder;
    KeyValueStore store;
    Clock clock;
    Random random;
    std::shared_ptr<Host> host;
    std::shared_ptr<AudioOutput> audio;
    World world;
    StaticStorage statics;
    bool hasFocus = true;
    bool quitting = false;
};

}  // namespace volleyn
