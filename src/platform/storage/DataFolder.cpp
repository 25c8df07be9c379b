/*
 * Creates the data folder and takes an exclusive flock on a file named "lock" inside it. The open
 * descriptor carries the lock, so closing it in the destructor gives the folder up.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/Console.h"

namespace volleyn {

namespace fs = std::filesystem;

DataFolder::DataFolder(const fs::path& folder) : path(fs::absolute(folder)) {
    std::error_code error;
    fs::create_directories(path, error);
    // When the folder could not be made, -1 leads both failures to the one report below.
    lockFile = error ? -1 : open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw FatalError(fmt::format("cannot write to the data folder {}: {}", path.string(), reason));
    }
    // The kernel lets go of the lock however the process ends.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here.
        close(lockFile);
        throw FatalError(fmt::format("another running copy holds the data folder {}", path.string()));
    }
}

DataFolder::~DataFolder() {
    close(lockFile);
}

fs::path DataFolder::Default() {
    // A relative XDG_DATA_HOME is ignored, as the XDG standard asks. With only HOME=/home/player,
    // the answer is /home/player/.local/share/volleyn.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "volleyn";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/volleyn";
    throw FatalError("neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

}  // namespace volleyn
