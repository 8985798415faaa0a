// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel.h"

#include <cstdarg>
#include <cstdio>

#include "engine/board.h"
#include "engine/computer.h"
#include "font/font.h"
#include "geometry.h"
#include "key_cursor.h"
#include "gfx/blit.h"
#include "gfx/video.h"
#include "pictures.h"
#include "ui_state.h"

namespace {

// Collects the panel's texts.
struct sammler {
    panel_texte_t* texte;
    int n = 0;

    // The compilers check each literal format against its values.
    [[gnu::format(printf, 4, 5)]] void text(int x, int y, const char* format, ...) {
        panel_text_t& t = (*texte)[n++];
        t.x = x;
        t.y = y;
        std::va_list werte;
        va_start(werte, format);
        std::vsnprintf(t.text.data(), t.text.size(), format, werte);
        va_end(werte);
    }
};

void spiel_texte(sammler* s) {
    const int n = history_anzahl();
    s->text(panel_text_x, 65, "points");
    // The score belongs to the last move and shows while the human's move is awaited.
    if (!fertig && n > 0) {
        s->text(panel_wert_x, 65, "%.0f",
                static_cast<double>(bewertung_float(history[n - 1].punkte, mensch_farbe, tiefe)));
    }
    s->text(panel_text_x, 90, "last");
    if (n > 0) s->text(panel_wert_x, 90, "%s", history[n - 1].zuglesbar.data());
    s->text(panel_text_x, reihe_text_y(2), "hint");
    if (tip) s->text(panel_wert_x, reihe_text_y(2), "%s", show_tip.data());
    s->text(panel_text_x, reihe_text_y(3), "back");
    s->text(panel_text_x, reihe_text_y(4), "change color");
    s->text(panel_text_x, reihe_text_y(5), "restart game");
    s->text(panel_text_x, reihe_text_y(6), "main menu");
}

void menu_texte(sammler* s) {
    s->text(panel_text_x, reihe_text_y(1), "%s %s", "color", string_farbname(mensch));
    s->text(panel_text_x, reihe_text_y(2), "%s %d", "difficulty", tiefe);
    s->text(panel_text_x, reihe_text_y(3), "%s", random_position ? "type random" : "type standard");
    s->text(panel_text_x, reihe_text_y(4), "rules");
    s->text(panel_text_x, reihe_text_y(5), "start");
    s->text(panel_text_x, reihe_text_y(6), "exit");
}

}  // namespace

int panel_texte(int spiel_modus, panel_texte_t* texte) {
    sammler s{texte};
    if (spiel_modus) {
        spiel_texte(&s);
    } else {
        menu_texte(&s);
    }
    return s.n;
}

void show_border(int spiel_modus, int update) {
    const int behalten = allow_timer;
    allow_timer = 0;
    // The buttons of the mode; the one under the pointer is highlighted, unless the key
    // cursor stands on a button: only one button is ever marked.
    const int hell = key_cursor_drawn() && key_cursor_slot != 0 ? -1 : active_button;
    for (int j = first_slot(spiel_modus); j <= last_slot; j++) {
        Blit(panel_x, reihe_oben(j), j == hell ? button : button_light);
    }
    // The key cursor's frame goes under the texts: a text wider than its button, such as a
    // hint, stays whole.
    draw_key_cursor_on_panel(spiel_modus);
    panel_texte_t texte;
    const int n = panel_texte(spiel_modus, &texte);
    for (int i = 0; i < n; i++) PutString(Screen, texte[i].x, texte[i].y, texte[i].text.data());
    if (update) Update();
    allow_timer = behalten;
}
