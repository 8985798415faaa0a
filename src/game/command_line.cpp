// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <cstdio>
#include <cstring>

void ReadCommandLine(char** argv) {
    if (argv[0] == nullptr) return;
    for (int i = 1; argv[i] != nullptr; i++) {
        const char* a = argv[i];
        if (!std::strcmp(a, "--windowed") || !std::strcmp(a, "-w")) {
            fullscreen = 0;
        } else if (!std::strcmp(a, "--fullscreen") || !std::strcmp(a, "-f")) {
            fullscreen = 1;
        } else if (!std::strcmp(a, "--nosound") || !std::strcmp(a, "-s")) {
            // accepted: the game makes no sound
        } else {
            std::printf("Unknown parameter: \"%s\" \n", a);
        }
    }
}
