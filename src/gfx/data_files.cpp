// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

const char* OpenFailure(int err) {
    if (err == ENOENT || err == ENOTDIR) return "missing";
    if (err == EACCES || err == EPERM) return "unreadable";
    return std::strerror(err);
}

FILE* OpenRegularFile(const char* path, long long max_bytes, const char** why) {
    struct stat st;
    // A FIFO is named as such before it is opened, even one whose reader would answer.
    if (stat(path, &st) != 0) {
        *why = OpenFailure(errno);
        return nullptr;
    }
    const int fd = S_ISREG(st.st_mode) ? open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC) : -1;
    if (!S_ISREG(st.st_mode)) {
        *why = "not a regular file";
        return nullptr;
    }
    if (fd < 0) {
        *why = OpenFailure(errno);
        return nullptr;
    }
    // Looked at again once open, in case the file was swapped meanwhile.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        *why = "not a regular file";
        return nullptr;
    }
    if (max_bytes > 0 && st.st_size > max_bytes) {
        close(fd);
        *why = "too long";
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* file = fdopen(fd, "rb");
    if (file == nullptr) {
        close(fd);
        *why = "unreadable";
    }
    return file;
}

quiet_stderr_t::quiet_stderr_t() {
    fflush(stderr);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved >= 0) dup2(null, STDERR_FILENO);
    close(null);
}

quiet_stderr_t::~quiet_stderr_t() {
    if (saved < 0) return;
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
}
