/*
 * Runs the game as a process that reads a command per line and answers each with a line of JSON.
 * The options are parsed into the harness first; then Drive() launches the game, opens a scene if
 * one is named, and loops until the input ends.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "devscenes/AllScenes.h"
#include "driver/Driver.h"
#include "platform/app/CommandLine.h"

namespace volleyn {
namespace {

void AddOptions(CLI::App& parser, Harness& harness) {
    Application::Options& options = harness.options;
    Device& device = harness.host->device;
    const auto setDate = [&](std::int64_t seconds) { options.virtualStart = DateTime{std::chrono::seconds{seconds}}; };

    // The option must exist already, so CommandLine::AddTo() has to run before this.
    parser.get_option("--data-dir")->required();
    parser.add_option("--seed", options.seed, "The seed of the game's chances");
    parser.add_option_function<std::int64_t>("--now", setDate, "The date at the start, in seconds since 1970");
    parser.add_option("--language", device.language, "The system language, such as de");
    parser.add_flag_callback(
        "--offline", [&] { device.isOnline = false; }, "Report no network");
    parser.add_option("--overlay", options.overlayFolder, "Files here replace the built-in resources");
}

void Drive(Harness& harness, const CommandLine& commandLine) {
    harness.options.dataFolder = commandLine.dataFolder;
    harness.options.screenSize = commandLine.size.value_or(Screen::kDefaultSize);
    // The options above must be set before the launch, and the scene can be opened only after it.
    harness.Launch();
    if (!commandLine.scene.empty()) harness.Open(commandLine.scene);

    Driver driver(harness);
    for (std::string line; std::getline(std::cin, line);) {
        // A blank line gets no answer at all, so a client must not wait for one.
        if (Arguments(line).AtEnd()) continue;
        // An indent of -1 keeps the answer on one line, and bytes that aren't valid UTF-8 are
        // replaced, where the default would throw. The flush lets a waiting client read it at
        // once.
        std::cout << driver.Execute(line).dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    }
}

}  // namespace
}  // namespace volleyn

int main(int argc, char** argv) {
    using namespace volleyn;
    Harness harness;
    harness.options.scenes = AllScenes();

    CLI::App parser("Runs the game on a virtual clock, by commands read from the standard input.", "volleyn-drive");
    CommandLine commandLine;
    commandLine.AddTo(parser, harness.options.scenes);
    AddOptions(parser, harness);
    return ParseAndRun(parser, argc, argv, [&] { Drive(harness, commandLine); });
}
