// SPDX-License-Identifier: GPL-3.0-or-later
#include "no_wait_write.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

bool ohne_warten_schreiben(int fd, const std::string& text, int* fehler) {
    for (size_t geschrieben = 0; geschrieben < text.size();) {
        // Ready to write means, in a pipe, room for a piece of PIPE_BUF bytes, which it then
        // takes whole; a descriptor in a fault is ready too, and the write names the fault.
        pollfd bereit{fd, POLLOUT, 0};
        const int n = poll(&bereit, 1, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            *fehler = n == 0 ? EAGAIN : errno;
            return false;
        }
        const size_t stueck = std::min<size_t>(text.size() - geschrieben, PIPE_BUF);
        const ssize_t w = write(fd, text.data() + geschrieben, stueck);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            *fehler = w < 0 ? (errno == EWOULDBLOCK ? EAGAIN : errno) : EIO;
            return false;
        }
        geschrieben += static_cast<size_t>(w);
    }
    return true;
}
