#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "loopback/LoopbackServer.h"
#include "platform/storage/Files.h"
#include "sdk/core/GameSdkManager.h"
#include "sdk/core/PostScheduler.h"
#include "support/Harness.h"

namespace volleyn::GameSdk {
namespace {

using Steady = std::chrono::steady_clock;
using Microseconds = std::chrono::duration<double, std::micro>;

constexpr int kFrames = 2000;
/// Lets the server answer between two frames, as it would in play.
constexpr std::chrono::milliseconds kFrameGap{1};

void WriteBacklog(const std::filesystem::path& dataFolder, int records) {
    const std::string payload = fmt::format(R"([{{"mk":"{:240}"}}])", "");  // As long as a real record.
    std::string lines;
    for (int number = 1; number <= records; ++number) lines += QueueLine{number, payload}.Text();
    WriteFileAtomically(dataFolder / PostScheduler::DataFileName, lines);
}

/// The frames of an empty scene from the SDK's start on, which include taking over the backlog. Every confirmed record
/// is replaced, so that the queue keeps its length.
void FrameWithBacklog(benchmark::State& state, int serverStatus) {
    LoopbackServer server;
    server.Answer("/", {.status = serverStatus, .body = R"({"sc":"SUCCESS"})"});
    Harness harness;
    harness.Overlay("config.json", Json{{"server", server.Url()}}.dump());
    WriteBacklog(harness.options.dataFolder, static_cast<int>(state.range(0)));
    harness.Launch();
    GameSdkManager& sdk = GameSdkManager::Instance();

    std::vector<double> costs;
    int replaced = 0;
    for (auto _ : state) {
        const auto start = Steady::now();
        harness.RunFrames();
        const auto cost = Steady::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(cost).count());
        costs.push_back(Microseconds(cost).count());
        for (; replaced < Store().GetInt(Key::PrefPostedCount); ++replaced) sdk.Protocol103({});
        std::this_thread::sleep_for(kFrameGap);
    }
    std::ranges::sort(costs);
    state.counters["medianUs"] = costs[costs.size() / 2];
    state.counters["p99Us"] = costs[costs.size() * 99 / 100];
    state.counters["confirmed"] = replaced;
}

void Backlogs(benchmark::internal::Benchmark* cases) {
    cases->Arg(0)->Arg(10'000)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(FrameWithBacklog, ServerDown, 503)->Apply(Backlogs);
BENCHMARK_CAPTURE(FrameWithBacklog, ServerUp, 200)->Apply(Backlogs);

}  // namespace
}  // namespace volleyn::GameSdk
