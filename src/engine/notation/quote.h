// SPDX-License-Identifier: GPL-3.0-or-later
// Quoting input in messages, so that a message is always exactly one printable line.
#pragma once

#include <string>
#include <string_view>

// The text in double quotes, with control bytes, bytes that are not part of valid UTF-8,
// the double quote and the backslash escaped (\n, \t, \", \\, \xNN).
std::string zitiert(std::string_view text);
