// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/printable.h"

#include <cstdio>
#include <cstring>

namespace {

// A first pass looks for a byte that needs escaping and, finding none, hands back the caller's own
// pointer; otherwise a second pass builds the quoted copy in buf. Bytes from 0x80 up count as
// plain, so UTF-8 names stay readable.
bool plain(unsigned char c) {
    return c >= 0x20 && c != 0x7f && c != '"' && c != '\\';
}

}  // namespace

const char* printable_path(const char* text, char* buf, size_t size) {
    bool all_plain = true;
    for (const char* p = text; *p != '\0'; p++) all_plain = all_plain && plain(*p);
    if (all_plain || size < 3) return text;
    size_t n = 0;
    buf[n++] = '"';
    for (const char* p = text; *p != '\0'; p++) {
        const auto c = static_cast<unsigned char>(*p);
        char piece[5];
        if (plain(c)) {
            piece[0] = static_cast<char>(c), piece[1] = '\0';
        } else if (c == '"' || c == '\\') {
            piece[0] = '\\', piece[1] = static_cast<char>(c), piece[2] = '\0';
        } else if (c == '\n' || c == '\t') {
            piece[0] = '\\', piece[1] = c == '\n' ? 'n' : 't', piece[2] = '\0';
        } else {
            snprintf(piece, sizeof piece, "\\x%02x", c);
        }
        const size_t len = strlen(piece);
        // Keeps room for the closing quote and the terminator: at size 8 and n 5 one more byte
        // fits, an escape does not.
        if (n + len + 2 > size) break;
        memcpy(buf + n, piece, len);
        n += len;
    }
    buf[n++] = '"';
    buf[n] = '\0';
    return buf;
}
