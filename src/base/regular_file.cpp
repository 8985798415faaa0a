// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// Tests the path before opening it and the open descriptor afterwards, so the final verdict on
// type and size concerns the file actually held. A refusal after opening falls through to the
// shared close.
int open_regular_file(const char* path, long long max_bytes, int* why) {
    struct stat st {};
    if (stat(path, &st) != 0) {
        *why = errno;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        *why = not_regular;
        return -1;
    }
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *why = errno;
        return -1;
    }
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *why = not_regular;
    } else if (max_bytes > 0 && st.st_size > max_bytes) {
        *why = too_large;
    } else {
        // Clears O_NONBLOCK alone; the other status flags are read back and kept.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    close(fd);
    return -1;
}
