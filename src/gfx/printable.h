// SPDX-License-Identifier: GPL-3.0-or-later
// Names from outside (a folder given on the command line) shown in messages.
#pragma once

#include <cstddef>

// The text itself when every byte of it prints plainly; else the text in double quotes with
// control bytes, the double quote and the backslash escaped (\n, \t, \", \\, \xNN), written
// into buf (cut off to fit size), so that a message stays one printable line.
const char* printable_path(const char* text, char* buf, size_t size);
