/*
 * Runs a program with one end of a socket pair as both its standard input and output, and
 * exchanges lines with it over the other end. The constructor either leaves a started child and an
 * open channel or throws with both ends closed. A non-zero id stands for a child not yet reaped,
 * and Kill, which the destructor calls, relies on that.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <system_error>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace volleyn {
namespace {

/// Answers 0 or an error number.
int Spawn(std::vector<std::string>& command, int channel, pid_t& id) {
    // The pointers lead into the strings of `command`, so those must stay unchanged until the
    // spawn is done.
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) posix_spawn_file_actions_adddup2(&actions, channel, stream);
    const int error = posix_spawnp(&id, words.front(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

}  // namespace

// A socket rather than pipes, since it can be written without the risk of a SIGPIPE.
ChildProcess::ChildProcess(std::vector<std::string> command) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    channel = ends[0];
    const int error = Spawn(command, ends[1], id);
    // With our copy of the child's end still open, ReadLine would wait forever after the child has
    // gone.
    close(ends[1]);
    if (error == 0) return;
    close(channel);
    throw std::system_error(error, std::generic_category(), command.front());
}

ChildProcess::~ChildProcess() {
    Kill();
    close(channel);
}

void ChildProcess::WriteLine(std::string_view line) {
    const std::string text = std::string(line) + '\n';
    if (send(channel, text.data(), text.size(), MSG_NOSIGNAL) != std::ssize(text)) {
        throw std::system_error(errno, std::generic_category(), "cannot write to the child process");
    }
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    // Byte by byte, so that nothing after the newline is taken from the next call. A last line
    // without a newline is dropped.
    for (char c; read(channel, &c, 1) == 1; line += c) {
        if (c == '\n') return line;
    }
    return std::nullopt;
}

bool ChildProcess::IsRunning() {
    // waitpid answers 0 while the child runs. Otherwise it is reaped, and the id is cleared
    // because the system may give it to another process.
    if (id != 0 && waitpid(id, nullptr, WNOHANG) != 0) id = 0;
    return id != 0;
}

void ChildProcess::Kill() {
    if (!IsRunning()) return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
    id = 0;
}

}  // namespace volleyn
