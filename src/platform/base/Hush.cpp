/*
 * Points the stderr descriptor at /dev/null for the object's lifetime, then puts the saved
 * duplicate back.
 */
#include "platform/base/Hush.h"

#include <fcntl.h>
#include <unistd.h>

namespace volleyn {

Hush::Hush() : savedStderr(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

Hush::~Hush() {
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
}

}  // namespace volleyn
