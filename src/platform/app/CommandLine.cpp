/*
 * Declares the options of the game on a CLI11 parser, then parses, runs the game and turns the
 * outcome into an exit code. The options write into the CommandLine itself, so it must stay in
 * place until ParseAndRun has parsed. The callback runs after that and finds the fields filled.
 */
#include "platform/app/CommandLine.h"

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace volleyn {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

IVec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = 64, kLargest = 8192;
    IVec2 size{};
    char extra = 0;
    // The last conversion catches trailing text: 1280x720 yields 2, 1280x720p yields 3 and is
    // refused. Five digits at most keep the numbers within an int.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    // Clamping changes a size that is out of range on either side: 1280x32 would become 1280x64,
    // so it is refused.
    if (parsed && size == glm::clamp(size, kSmallest, kLargest)) return size;
    throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kSmallest, kLargest));
}

std::string SceneHelp(const SceneList& scenes) {
    std::string game, developers;
    for (const SceneEntry& entry : scenes) (entry.forDevelopers ? developers : game) += "\n  " + entry.name;
    std::string help = "Scenes of the game:" + game;
    if (!developers.empty()) {
        help += "\n\nScenes for developers, on the same save as the game unless --data-dir names another:" + developers;
    }
    return help;
}

}  // namespace

void CommandLine::AddTo(CLI::App& parser, const SceneList& scenes) {
    std::vector<std::string> names;
    for (const SceneEntry& entry : scenes) names.push_back(entry.name);
    // CLI11 takes an empty result as valid and other text as the error. The names are captured by
    // copy, because the check runs after AddTo has returned.
    const auto knownScene = [names](const std::string& name) {
        return std::ranges::count(names, name) ? "" : fmt::format("there is no scene named \"{}\"", name);
    };

    parser.add_option("--data-dir", dataFolder, "Where progress and settings are kept")->type_name("DIR");
    parser.add_option("--scene", scene, "Open this scene")->type_name("NAME")->check(knownScene);
    parser.add_option_function<std::string>("--size", [this](const std::string& text) { size = ParseSize(text); })
        ->description("The size of the window")
        ->type_name("WxH");
    parser.footer(SceneHelp(scenes));
}

int ParseAndRun(CLI::App& parser, int argc, char** argv, const std::function<void()>& run,
                const std::function<void(const std::string&)>& tell) {
    // The handlers go from narrow to wide. In CLI11 a Success is also a ParseError, and that a
    // std::exception, so in another order --help would end as a usage error.
    try {
        parser.parse(argc, argv);
        run();
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        return parser.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", parser.get_name(), error.what());
        return kExitUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        // Usage errors go to the terminal only; tell may be empty.
        if (tell) tell(error.what());
        return kExitFailure;
    }
}

}  // namespace volleyn
