// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a regular file to read, the one way every program here does: a FIFO or a device
// could block or answer for ever, so only a regular file is ever read from.
#pragma once

// Why a file was not opened besides the system's own errno values.
constexpr int not_regular = -1;  // a FIFO, a device, a folder
constexpr int too_large = -2;    // more bytes than asked for

// Opens path for reading when it names a regular file of at most max_bytes (any size when
// max_bytes is 0). The path is looked at before it is opened, so that a FIFO is named as such
// and never opened; opened without blocking and looked at again once open, in case the file
// was swapped meanwhile; reads from the descriptor then block as usual. Returns the
// descriptor, or -1 with *why set to errno's value, not_regular or too_large.
int open_regular_file(const char* path, long long max_bytes, int* why);
