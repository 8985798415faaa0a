// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel.h"

#include <cstdarg>
#include <cstdio>

#include "button_rows.h"
#include "engine/board.h"
#include "engine/computer.h"
#include "font/font.h"
#include "geometry.h"
#include "gfx/blit.h"
#include "gfx/video.h"
#include "key_cursor.h"
#include "pictures.h"
#include "ui_state.h"

namespace {

// Collects the panel's texts.
struct sammler {
    panel_texte_t* texte;
    int n = 0;

    // The compilers check each literal format against its values.
    [[gnu::format(printf, 4, 5)]] void text(int x, int y, const char* format, ...) {
        if (n == static_cast<int>(texte->size())) return;  // never: the room is for all
        panel_text_t& t = (*texte)[n++];
        t.x = x;
        t.y = y;
        std::va_list werte;
        va_start(werte, format);
        std::vsnprintf(t.text.data(), t.text.size(), format, werte);
        va_end(werte);
    }
};

// The texts above a game's buttons: the last move's score and the last move.
void spiel_texte(sammler* s) {
    const int n = history_anzahl();
    s->text(panel_text_x, panel_oben, "points");
    // The score belongs to the last move and shows while the human's move is awaited.
    if (!fertig && n > 0) {
        s->text(panel_wert_x, panel_oben, "%.0f",
                static_cast<double>(bewertung_float(history[n - 1].punkte, mensch_farbe, tiefe)));
    }
    s->text(panel_text_x, reihe_text_y(1), "last");
    if (n > 0) s->text(panel_wert_x, reihe_text_y(1), "%s", history[n - 1].zuglesbar.data());
}

}  // namespace

int panel_texte(int spiel_modus, panel_texte_t* texte) {
    sammler s{texte};
    if (spiel_modus) spiel_texte(&s);
    for (const knopf_t& k : panel_knoepfe) {
        if (k.spiel != spiel_modus) continue;
        s.text(panel_text_x, reihe_text_y(k.slot), "%s", k.text().c_str());
        const std::optional<std::string> wert = k.wert ? k.wert() : std::nullopt;
        if (wert) s.text(panel_wert_x, reihe_text_y(k.slot), "%s", wert->c_str());
    }
    return s.n;
}

void show_border(int spiel_modus, int update) {
    const int behalten = allow_timer;
    allow_timer = 0;
    // The buttons of the mode; the one under the pointer is highlighted, unless the key
    // cursor stands on a button: only one button is ever marked.
    const int hell = key_cursor_drawn() && key_cursor_slot != 0 ? -1 : active_button;
    for (const knopf_t& k : panel_knoepfe) {
        if (k.spiel == spiel_modus)
            Blit(panel_x, reihe_oben(k.slot), k.slot == hell ? button : button_light);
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
