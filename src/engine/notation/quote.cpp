// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/notation/quote.h"

#include <cstdio>

namespace {

// The length of the valid UTF-8 sequence starting at s[i] (2 to 4), or 0.
size_t utf8_laenge(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t n = 0;
    unsigned min = 0;
    // 0x80 to 0xbf only continue a sequence, and 0xc0 and 0xc1 could only begin overlong forms of
    // ASCII, so none of them is accepted as a first byte.
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2, min = 0x80;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3, min = 0x800;
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    // Keeps the value bits of the first byte: the mask is 0x1f for two bytes, 0x0f for three and
    // 0x07 for four.
    unsigned code = c & (0x7f >> n);
    for (size_t k = 1; k < n; k++) {
        if ((b(i + k) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (b(i + k) & 0x3f);
    }
    // Refuses overlong forms (e0 80 80 gives 0, below 0x800), surrogates and values beyond
    // Unicode's last code point.
    if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return n;
}

}  // namespace

std::string zitiert(std::string_view text) {
    std::string q = "\"";
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            q += '\\';
            q += static_cast<char>(c);
        } else if (c == '\n') {
            q += "\\n";
        } else if (c == '\t') {
            q += "\\t";
        } else if (c >= 0x20 && c < 0x7f) {
            q += static_cast<char>(c);
        } else if (size_t n = c >= 0x80 ? utf8_laenge(text, i) : 0; n > 0) {
            // The whole sequence is copied at once, and continue skips the single step at the
            // loop's end.
            q.append(text.substr(i, n));
            i += n;
            continue;
        } else {
            // Four characters such as \x1b and the closing null.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            q += hex;
        }
        i++;
    }
    return q + "\"";
}
