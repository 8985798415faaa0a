// SPDX-License-Identifier: GPL-3.0-or-later
// Asks a window to close as a window manager would: a WM_DELETE_WINDOW client message.
// Prints the moment the request left (CLOCK_MONOTONIC, seconds), so that the time a close
// takes is measured from the request itself.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wm_close WINDOW_ID\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "wm_close: cannot open the display\n");
        return 1;
    }
    const Window w = std::strtoul(argv[1], nullptr, 0);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    timespec sent{};
    clock_gettime(CLOCK_MONOTONIC, &sent);
    XCloseDisplay(d);
    std::printf("%lld.%09ld\n", static_cast<long long>(sent.tv_sec), sent.tv_nsec);
    return 0;
}
