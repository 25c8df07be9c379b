#include <CLI/CLI.hpp>

#include "devscenes/AllScenes.h"
#include "platform/app/Application.h"
#include "platform/app/CommandLine.h"
#include "platform/app/MainLoop.h"
#include "platform/host/DesktopHost.h"
#include "platform/window/Window.h"

namespace volleyn {
namespace {

void Play(const CommandLine& commandLine, const SceneList& scenes) {
    const auto window = Window::Open(commandLine.size);
    Application application({
        .dataFolder = commandLine.dataFolder.empty() ? DataFolder::Default().string() : commandLine.dataFolder,
        .scenes = scenes,
        .host = std::make_shared<DesktopHost>(),
        .audio = AudioOutput::OpenDevice(),
        .screenSize = window->GameViewport().size,
    });
    if (!commandLine.scene.empty()) {
        application.RunFrame();  // The first scene brings the application root, which every other one relies on.
        LoadScene(commandLine.scene);
    }
    RunMainLoop(application, *window);
}

}  // namespace
}  // namespace volleyn

int main(int argc, char** argv) {
    using namespace volleyn;
    const SceneList scenes = AllScenes();

    CLI::App parser("Volleyn: aim, launch and merge numbered boxes.", "volleyn");
    parser.set_version_flag("--version", "volleyn " + Device::Version());
    CommandLine commandLine;
    commandLine.AddTo(parser, scenes);
    const auto play = [&] { Play(commandLine, scenes); };
    // Started from a menu, the game has no terminal to say why it cannot go on.
    return ParseAndRun(parser, argc, argv, play, Window::ShowError);
}
