#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace volleyn {

/// A program of its own, with its standard input and output in our hands. It does not outlive this object.
class ChildProcess {
public:
    /// The program's path and its arguments. Throws std::system_error.
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(std::string_view line);
    /// Waits for a line; nothing at the end of the output.
    std::optional<std::string> ReadLine();

    bool IsRunning();
    /// Sends SIGKILL and waits for the end.
    void Kill();

private:
    pid_t id = 0;
    int channel;
};

}  // namespace volleyn
