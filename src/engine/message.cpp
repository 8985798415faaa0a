// SPDX-License-Identifier: GPL-3.0-or-later
#include "message.h"

#include <cstring>

// Keeps the message buffer and cuts texts to fit, always ending them with a zero.
zug_lesbar_t message{};

void text_setzen(zug_lesbar_t* ziel, const char* text) {
    std::strncpy(ziel->data(), text, ziel->size() - 1);
    (*ziel)[ziel->size() - 1] = '\0';
}
