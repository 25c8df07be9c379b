#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Scenes.h"

namespace CLI {
class App;
}

namespace volleyn {

/// The options that the game and its test driver share.
struct CommandLine {
    void AddTo(CLI::App& parser, const SceneList& scenes);

    std::string dataFolder;
    std::string scene;
    std::optional<IVec2> size;
};

/// The whole of a main function: parses the arguments and then runs the program. A mistake in them, or an exception
/// from `run`, becomes one line on stderr and a non-zero exit code. The exception's message is then also handed to
/// `tell`, where there is one.
int ParseAndRun(CLI::App& parser, int argc, char** argv, const std::function<void()>& run,
                const std::function<void(const std::string&)>& tell = {});

}  // namespace volleyn
