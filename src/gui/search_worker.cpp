// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's search worker: the game's search in a worker of its own, built without the
// page's asynchronous stack, so that it runs at the engine's own speed while the page goes
// on. The page's game hands it a search and waits for the answer (search_web.cpp).
#include <emscripten.h>

#include <cstring>

#include "engine/hooks.h"
#include "engine/search.h"
#include "search_request.h"

namespace {

void auswahl_melden(int x, int y) {
    such_auswahl_t a{x, y};
    emscripten_worker_respond_provisionally(reinterpret_cast<char*>(&a), sizeof a);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void suche_arbeit(char* daten, int groesse) {
    such_antwort_t antwort{};
    antwort.linie[0].von_x = -1;
    if (groesse == static_cast<int>(sizeof(such_anfrage_t))) {
        such_anfrage_t anfrage;
        std::memcpy(&anfrage, daten, sizeof anfrage);
        antwort.linie = anfrage.linie;
        such_hooks.auswahl_zeigen = auswahl_melden;
        such_threads = 1;
        bester_zug(anfrage.farbe, anfrage.start_tiefe, anfrage.tiefe, anfrage.max_tmp,
                   &anfrage.brett, antwort.linie.data(), &antwort.punkte);
    }
    emscripten_worker_respond(reinterpret_cast<char*>(&antwort), sizeof antwort);
}

// Called once when the page's game starts, so that the worker is ready by its first search.
extern "C" EMSCRIPTEN_KEEPALIVE void suche_bereit(char* /*daten*/, int /*groesse*/) {
    such_threads = 1;
    suche_aufwaermen();
}

int main() {
    return 0;
}
