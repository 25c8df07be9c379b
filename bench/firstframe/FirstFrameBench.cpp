// Times the game's first presented frame against the bare-library floor's, in one run on the same display, the runs
// of the two interleaved so that both see the same load.
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/release/volleyn-first-frame FLOOR [RUNS]
//
// FLOOR is the floor program, which is run as "FLOOR 4 1" and prints "first frame N ms" from the entry of its main to
// its first SwapWindow and glFinish. The game, build/release/volleyn with a new data folder each time, is timed the
// same way by a preloaded probe, which then ends it. Both are also timed from their spawn, which adds what happens
// before main: the dynamic linker and static constructors. The floor runs twice: as it is, and made to reach GL
// through EGL as the game does, which under Xvfb is the quicker way.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultRuns = 15;

double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Times {
    double fromMain = 0;
    double fromSpawn = 0;
};

/// Runs the program with the probe preloaded, its output into the file, and answers its probe's times.
std::optional<Times> RunProbed(const std::vector<std::string>& words, const fs::path& probe, const fs::path& work,
                               std::vector<std::string> environment) {
    const fs::path times = work / "times", output = work / "output";
    environment.push_back("LD_PRELOAD=" + probe.string());
    environment.push_back("VOLLEYN_PROBE_OUT=" + times.string());
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("LD_PRELOAD=")) environment.push_back(*variable);
    }
    std::vector<char*> argv, envp;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const double spawned = Now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return std::nullopt;
    int status = 0;
    waitpid(pid, &status, 0);

    std::ifstream in(times);
    long long mainNs = 0, frameNs = 0;
    if (!(in >> mainNs >> frameNs)) {
        std::ifstream said(output);
        std::fprintf(stderr, "%s drew no frame: %s\n", words[0].c_str(),
                     std::string(std::istreambuf_iterator<char>(said), {}).c_str());
        return std::nullopt;
    }
    return Times{(frameNs - mainNs) / 1e6, frameNs / 1e6 - spawned};
}

/// What the floor says of itself.
std::optional<double> FloorsOwnFigure(const fs::path& work) {
    std::ifstream in(work / "output");
    const std::string said(std::istreambuf_iterator<char>(in), {});
    std::smatch match;
    if (!std::regex_search(said, match, std::regex("first frame ([0-9.]+) ms"))) return std::nullopt;
    return std::stod(match[1]);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FLOOR [RUNS]\n", argv[0]);
        return 2;
    }
    const fs::path floor = fs::absolute(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultRuns;
    const fs::path here = fs::canonical("/proc/self/exe").parent_path();
    const fs::path game = here / "volleyn", probe = here / "libvolleyn-first-frame-probe.so";
    const fs::path work = fs::temp_directory_path() / ("volleyn-first-frame-" + std::to_string(getpid()));

    // Each run of the floor, with its own figure and the probe's from its spawn.
    const auto runFloor = [&](std::vector<std::string> environment) -> std::optional<Times> {
        environment.push_back("VOLLEYN_PROBE_KEEP=1");
        const auto times = RunProbed({floor.string(), "4", "1"}, probe, work, environment);
        const auto figure = FloorsOwnFigure(work);
        if (!times || !figure) return std::nullopt;
        return Times{*figure, times->fromSpawn};
    };
    std::vector<Times> floors, eglFloors, games;
    for (int run = 0; run < runs; ++run) {
        fs::remove_all(work);
        fs::create_directories(work);
        const auto floorTimes = runFloor({});
        const auto eglTimes = runFloor({"SDL_VIDEO_X11_FORCE_EGL=1"});
        const auto gameTimes = RunProbed({game.string(), "--data-dir", (work / "data").string()}, probe, work, {});
        if (!floorTimes || !eglTimes || !gameTimes) return 1;
        floors.push_back(*floorTimes);
        eglFloors.push_back(*eglTimes);
        games.push_back(*gameTimes);
        std::printf(
            "run %2d, from main (from spawn): floor %4.0f (%4.0f) ms, EGL floor %4.0f (%4.0f) ms, game %4.0f (%4.0f) "
            "ms\n",
            run + 1, floorTimes->fromMain, floorTimes->fromSpawn, eglTimes->fromMain, eglTimes->fromSpawn,
            gameTimes->fromMain, gameTimes->fromSpawn);
    }
    fs::remove_all(work);

    const auto median = [](const std::vector<Times>& all, double Times::*figure) {
        std::vector<double> values;
        for (const Times& times : all) values.push_back(times.*figure);
        return Median(values);
    };
    for (const auto& [name, figure] : {std::pair{"main", &Times::fromMain}, {"spawn", &Times::fromSpawn}}) {
        const double floorMs = median(floors, figure), eglMs = median(eglFloors, figure),
                     gameMs = median(games, figure);
        std::printf(
            "medians of %d runs from %s: floor %.0f ms, EGL floor %.0f ms, game %.0f ms; ratio %.2f (%.2f to the EGL "
            "floor)\n",
            runs, name, floorMs, eglMs, gameMs, gameMs / floorMs, gameMs / eglMs);
    }
}
