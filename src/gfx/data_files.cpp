// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/regular_file.h"

// Opens data files only when regular and within a size limit, words each failure for the caller's
// message, and silences standard error for a scope by swapping its descriptor.
const char* OpenFailure(int err) {
    if (err == ENOENT || err == ENOTDIR) return "missing";
    if (err == EACCES || err == EPERM) return "unreadable";
    return std::strerror(err);
}

FILE* OpenRegularFile(const char* path, long long max_bytes, const char** why) {
    int failure = 0;
    const int fd = open_regular_file(path, max_bytes, &failure);
    if (fd < 0) {
        *why = failure == not_regular ? "not a regular file"
               : failure == too_large ? "too long"
                                      : OpenFailure(failure);
        return nullptr;
    }
    FILE* file = fdopen(fd, "rb");
    if (file == nullptr) {
        // A failed fdopen leaves the descriptor open; after success, fclose on the stream closes
        // it.
        close(fd);
        *why = "unreadable";
    }
    return file;
}

quiet_stderr_t::quiet_stderr_t() {
    fflush(stderr);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // saved is still -1 here, so the destructor restores nothing.
    if (null < 0) return;
    saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved >= 0) dup2(null, STDERR_FILENO);
    close(null);
}

quiet_stderr_t::~quiet_stderr_t() {
    if (saved < 0) return;
    // Text buffered during the quiet time must reach /dev/null before the descriptor is switched
    // back.
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
}
