#pragma once

#include <string>
#include <vector>

namespace volleyn {

struct ProcessOutput {
    std::string out;
    std::string error;
};

/// Runs a program from the PATH, with no shell and no input, and waits for its end. The first word is its name.
/// Throws std::system_error when it cannot be started.
ProcessOutput RunProcess(std::vector<std::string> words);

}  // namespace volleyn
