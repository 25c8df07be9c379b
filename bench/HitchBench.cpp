#include <benchmark/benchmark.h>

#include "game/Play.h"
#include "gameplay/level/GameCtrl.h"
#include "platform/ui/Interface.h"
#include "scenes/GameScenes.h"
#include "screens/app/LoginPanel.h"
#include "screens/menu/MainMenu.h"
#include "support/Profile.h"

namespace volleyn {
namespace {

constexpr int kWatchedFrames = 60;

/// What the window's loop does with the rest of a frame's time.
void Idle(std::chrono::microseconds used) {
    constexpr auto kFrame = std::chrono::microseconds{1'000'000 / kFramesPerSecond};
    Interface::Prepare(std::chrono::steady_clock::now() + (kFrame - used));
}

/// The longest drawn frame in the second after something has happened for the first time in a run of the game,
/// beside the usual frame before it, with the idle time of each frame spent as the window's loop spends it.
void FirstTime(benchmark::State& state, std::string_view scene, void (*happen)()) {
    for (auto _ : state) {
        Harness harness;
        harness.options.scenes = GameScenes();
        harness.Launch();
        Store().SetInt("first_show_Panel", 1);
        harness.Restart();

        const auto watch = [&] {
            return Profile::Of(
                kWatchedFrames,
                [&] {
                    harness.RunFrames();
                    harness.Draw();
                },
                Idle);
        };
        Profile before = watch();
        if (scene != kLoginScene) {
            EnterScene(harness, scene);
            before = watch();
        }
        happen();
        state.SetIterationTime(watch().p99Microseconds / 1e6);
        state.counters["usualMs"] = before.medianMicroseconds / 1e3;
    }
}

void Merge() {
    ClearTable();
    PlaceBox(5, {0, 0.6f, 3});
    PlaceBox(5, {0, 0.6f, 1}, {0, 0, 10});
}

const bool kRegistered = [] {
    const std::tuple<const char*, std::string_view, void (*)()> cases[] = {
        {"NormalMode", kLoginScene, LoginPanel::OnOpenNormalGame},
        {"SpaceMode", kLoginScene, LoginPanel::OnOpenSpaceGame},
        {"Home", kNormalScene, LoginPanel::OnOpenLoginScene},
        {"Merge", kNormalScene, Merge},
        {"Settings", kNormalScene, [] { MainMenu::sInstance->OnOpenSetting(); }},
        {"LevelUp", kNormalScene, [] { MainMenu::sInstance->ShowLevelUpPanel(); }},
        {"GameOver", kNormalScene, [] { GameCtrl::sInstance->TryOverGame(); }},
        {"Shop", kNormalScene, [] { MainMenu::sInstance->OnOpenSkinPanel(); }},
    };
    for (const auto& [name, scene, happen] : cases) {
        benchmark::RegisterBenchmark(fmt::format("FirstTime/{}", name).c_str(), FirstTime, scene, happen)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace volleyn
