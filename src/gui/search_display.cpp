// SPDX-License-Identifier: GPL-3.0-or-later
// The search shows the piece it intends to move by moving the selection marker.
#include "board_view.h"
#include "engine/hooks.h"
#include "gui.h"
#include "thinking.h"
#include "ui_state.h"

#ifdef __EMSCRIPTEN__
#include "search_web.h"
#endif

namespace {

void auswahl_zeigen(int x, int y) {
    selected = 1;
    select_old_x = select_x;
    select_old_y = select_y;
    select_x = x;
    select_y = y;
    show_selected_piece(x, y, select_old_x, select_old_y);
}

}  // namespace

void such_anzeige_installieren() {
    such_hooks.auswahl_zeigen = auswahl_zeigen;
    such_hooks.suche_beginnt = denken_beginnt;
    such_hooks.suche_endet = denken_endet;
    such_hooks.suche_laeuft = denken_laeuft;
#ifdef __EMSCRIPTEN__
    suche_abseits_einrichten();
#endif
}
