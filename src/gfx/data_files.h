// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the data folder's files: regular files only, opened without blocking, and standard
// error kept quiet while a library that prints its own complaints reads them.
#pragma once

#include <cstdio>

// Why a file could not be opened, in a player's words: "missing", "unreadable" or the
// system's own.
const char* OpenFailure(int err);

// Opens path for reading when it is a regular file of at most max_bytes (any size when
// max_bytes is 0): a FIFO or a device could block or answer for ever, so the file is opened
// without blocking and looked at once open. Null with *why otherwise: OpenFailure's words,
// "not a regular file" or "too long".
FILE* OpenRegularFile(const char* path, long long max_bytes, const char** why);

// While one lives, standard error goes to /dev/null: the image and sound libraries write
// complaints of their own there, and the game's one line says all a player needs. Only
// where no other thread writes to it.
struct quiet_stderr_t {
    int saved = -1;
    quiet_stderr_t();
    ~quiet_stderr_t();
    quiet_stderr_t(const quiet_stderr_t&) = delete;
    quiet_stderr_t& operator=(const quiet_stderr_t&) = delete;
};
