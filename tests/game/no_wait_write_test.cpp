// SPDX-License-Identifier: GPL-3.0-or-later
// Text written without waiting: into a pipe with room, a full one, one without a reader.
#include "game/no_wait_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

namespace {

struct rohr_t {
    int lesen = -1, schreiben = -1;
    rohr_t() { EXPECT_EQ(pipe(&lesen), 0); }
    ~rohr_t() {
        if (lesen >= 0) close(lesen);
        if (schreiben >= 0) close(schreiben);
    }
};

// Fills the pipe to the brim, then leaves its write end blocking, as a pipe is.
void fuellen(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    const std::string stueck(4096, 'x');
    while (write(fd, stueck.data(), stueck.size()) > 0) {
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
}

// Larger than a piece: written in several.
const std::string text = std::string(10000, 'r') + "\n";

}  // namespace

TEST(NoWaitWrite, APipeWithRoomTakesItAll) {
    rohr_t r;
    int fehler = 0;
    ASSERT_TRUE(ohne_warten_schreiben(r.schreiben, text, &fehler));
    std::string gelesen(text.size() + 1, '\0');
    size_t n = 0;
    while (n < text.size())
        n += static_cast<size_t>(read(r.lesen, &gelesen[n], gelesen.size() - n));
    gelesen.resize(n);
    EXPECT_EQ(gelesen, text);
}

TEST(NoWaitWrite, AFullPipeIsGivenUpAtOnce) {
    rohr_t r;
    fuellen(r.schreiben);
    int fehler = 0;
    EXPECT_FALSE(ohne_warten_schreiben(r.schreiben, text, &fehler));
    EXPECT_EQ(fehler, EAGAIN);
    // The descriptor's flags are as they were: blocking.
    EXPECT_EQ(fcntl(r.schreiben, F_GETFL) & O_NONBLOCK, 0);
}

TEST(NoWaitWrite, APipeWithoutAReaderNamesTheFault) {
    rohr_t r;
    close(r.lesen);
    r.lesen = -1;
    signal(SIGPIPE, SIG_IGN);  // as the game does
    int fehler = 0;
    EXPECT_FALSE(ohne_warten_schreiben(r.schreiben, text, &fehler));
    EXPECT_EQ(fehler, EPIPE);
}

TEST(NoWaitWrite, AClosedDescriptorNamesTheFault) {
    rohr_t r;
    const int zu = r.schreiben;
    close(zu);
    r.schreiben = -1;
    int fehler = 0;
    EXPECT_FALSE(ohne_warten_schreiben(zu, text, &fehler));
    EXPECT_EQ(fehler, EBADF);
}
