/*
 * Runs a child process and collects what it writes to stdout and stderr through two pipes. Spawn
 * starts the child on the write ends and closes the parent's copies; RunProcess then reads until
 * both pipes have ended, and reaps the child. The exit status is not passed on.
 */
#include "platform/host/Process.h"

#include <array>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace volleyn {
namespace {

/// An end that is closed is -1, which poll passes over.
struct Pipe {
    Pipe() {
        int ends[2];
        // Close-on-exec keeps these descriptors out of the child; the duplicates that Spawn puts
        // on its stdout and stderr do not carry the flag.
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
        readEnd = ends[0];
        writeEnd = ends[1];
    }
    Pipe(const Pipe&) = delete;
    ~Pipe() {
        Close(readEnd);
        Close(writeEnd);
    }

    static void Close(int& end) {
        // Marking the end as closed keeps the destructor from closing a number that may by then
        // belong to another file.
        if (end >= 0) close(std::exchange(end, -1));
    }

    void ReadSome() {
        std::array<char, 16384> block;
        const ssize_t count = TEMP_FAILURE_RETRY(read(readEnd, block.data(), block.size()));
        // Zero means that no writer is left, and a negative count is an error; either way this end
        // is finished.
        if (count <= 0) return Close(readEnd);
        text.append(block.data(), count);
    }

    int readEnd;
    int writeEnd;
    std::string text;
};

pid_t Spawn(std::vector<std::string>& words, Pipe& out, Pipe& error) {
    std::vector<char*> arguments;
    // These pointers reach into the strings, so the words must not change before the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out.writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, error.writeEnd, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, words.at(0).c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "cannot start " + words[0]);

    // While the parent held a write end, the read end would never report its end and RunProcess
    // would wait forever.
    Pipe::Close(out.writeEnd);
    Pipe::Close(error.writeEnd);
    return child;
}

}  // namespace

ProcessOutput RunProcess(std::vector<std::string> words) {
    Pipe out;
    Pipe error;
    const pid_t child = Spawn(words, out, error);
    // Both at once: a child that has filled one pipe writes no more to the other.
    while (out.readEnd >= 0 || error.readEnd >= 0) {
        std::array<pollfd, 2> ready{{{out.readEnd, POLLIN}, {error.readEnd, POLLIN}}};
        poll(ready.data(), ready.size(), -1);
        // Any event counts, not just POLLIN: a hang-up without data must also lead to the read
        // that closes the end.
        if (ready[0].revents) out.ReadSome();
        if (ready[1].revents) error.ReadSome();
    }
    // Without this the ended child would stay behind as a zombie.
    TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0));
    return {std::move(out.text), std::move(error.text)};
}

}  // namespace volleyn
