// SPDX-License-Identifier: GPL-3.0-or-later
// The standard descriptors closed at the start: none of their numbers goes to a file opened
// later, and a write there fails as on a closed one.
#include "base/standard_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

// In a child: closes the descriptors named (0, 1, 2 in zu), makes sure of the standard ones,
// opens a file, and says by its status what it saw: 0 when the file took none of their
// numbers, a write on each closed one failed with EBADF and an open one still writes.
int im_kind(const std::string& zu) {
    const pid_t kind = fork();
    if (kind == 0) {
        int rohr[2];
        if (pipe(rohr) != 0) _exit(10);
        // Standard error stays a pipe of the test's, to be looked at; the others are closed.
        if (dup2(rohr[1], STDERR_FILENO) < 0) _exit(11);
        for (const char c : zu) close(c - '0');
        open_standard_files();
        const int datei = open("/dev/null", O_WRONLY);
        if (datei >= 0 && datei <= STDERR_FILENO) _exit(1);
        for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; fd++) {
            const bool geschlossen = zu.find(static_cast<char>('0' + fd)) != std::string::npos;
            errno = 0;
            const ssize_t n = write(fd, "x", 1);
            if (geschlossen && (n != -1 || errno != EBADF)) _exit(2 + fd);
        }
        if (zu.find('2') == std::string::npos) {
            char c = 0;
            if (read(rohr[0], &c, 1) != 1 || c != 'x') _exit(6);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(StandardFiles, AClosedOneKeepsItsNumberFromFilesOpenedLater) {
    for (const char* zu : {"1", "2", "12", "012", "0", ""}) {
        EXPECT_EQ(im_kind(zu), 0) << "closed: " << zu;
    }
}
