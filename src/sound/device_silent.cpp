// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device where no sound library is built in (the browser's page, for now): the
// device can never be had, so --sound leaves the game silent with its one line.
#include "sound/device.h"

bool device_open(const char** why) {
    *why = "this build has no sound";
    return false;
}

bool device_load(int, FILE* file, int, const char** why) {
    if (file != nullptr) std::fclose(file);
    *why = "this build has no sound";
    return false;
}

void device_play(int) {}

void device_halt() {}

void device_close() {}
