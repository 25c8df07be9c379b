#include <benchmark/benchmark.h>

#include "game/Play.h"
#include "scenes/GameScenes.h"
#include "support/Profile.h"

namespace volleyn {
namespace {

constexpr int kBoxes = 28;
constexpr float kStirSpeed = 6;
/// Short enough that no box comes to rest.
constexpr int kStirPeriod = 40;
constexpr int kWarmUpFrames = 90;

/// Whole frames of a play scene at its default size, with a table that is one box short of the end.
void FullTable(benchmark::State& state, std::string_view scene, bool draws) {
    Harness harness;
    harness.options.scenes = GameScenes();
    harness.Launch();
    EnterScene(harness, scene);
    ClearTable();
    FillTable(kBoxes);

    int drawCalls = 0;
    const auto frame = [&] {
        if (Time().Frame() % kStirPeriod == 0) StirTable(kStirSpeed);
        harness.RunFrames();
        if (draws) drawCalls = harness.Draw();
    };
    Profile::Of(kWarmUpFrames, frame);

    Profile profile;
    while (state.KeepRunningBatch(state.max_iterations)) {
        profile = Profile::Of(static_cast<int>(state.max_iterations), frame);
    }
    state.counters["medianUs"] = profile.medianMicroseconds;
    state.counters["p99Us"] = profile.p99Microseconds;
    state.counters["allocations"] = static_cast<double>(profile.medianAllocations);
    state.counters["drawCalls"] = drawCalls;
}

BENCHMARK_CAPTURE(FullTable, Normal, kNormalScene, false)->Iterations(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullTable, Space, kSpaceScene, false)->Iterations(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullTable, NormalDrawn, kNormalScene, true)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullTable, SpaceDrawn, kSpaceScene, true)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace volleyn
