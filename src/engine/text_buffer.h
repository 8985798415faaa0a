// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a text character by character into a fixed buffer, always ended, never beyond it.
#pragma once

#include <array>
#include <cstddef>

template <std::size_t N>
struct text_schreiber {
    std::array<char, N>* text;
    int n = 0;

    explicit text_schreiber(std::array<char, N>* t) : text(t) { (*text)[0] = '\0'; }

    // Appends a character; what does not fit is dropped.
    void zeichen(char c) {
        if (n + 1 < static_cast<int>(N)) (*text)[n++] = c;
        (*text)[n] = '\0';
    }
    void zeichen(const char* t) {
        while (*t) zeichen(*t++);
    }
};
