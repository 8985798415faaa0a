// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/standard_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

void open_standard_files() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; fd++) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest number free is this one, as the ones below it are open.
        const int null = open("/dev/null", O_RDONLY | O_NOCTTY);
        if (null >= 0 && null != fd) close(null);
    }
}
