// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_settings.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <sstream>

#include "command_line.h"
#include "engine/board.h"
#include "gfx/pad.h"
#include "gfx/scale.h"
#include "gfx/video.h"
#include "gui/assist_marks.h"
#include "gui/flip.h"
#include "gui/ui_state.h"
#include "kept_files.h"
#include "kept_game.h"
#include "kept_lines.h"
#include "pgn_file.h"
#include "sound/sound.h"
#include "start_position.h"

std::string einstellungen_datei;
int assist_switch = 0;
int flip_switch = 0;

namespace {

constexpr const char* kopf = "glimmerwick settings ";
constexpr int version = 1;

bool gesperrt = false;       // a write failed, or a file that could not be moved aside is there
bool typ_gelesen = false;    // the type the file held: kept while a given start stands in
bool typ_gedrueckt = false;  // "type" was pressed: the menu's type is the player's again
std::string spiele_datei;    // where finished games go when --pgn names no file

int pad_gelesen[pad_knopf_count];  // a kept pad layout, read but not yet set

// Whether the type kept is the one read: while --fen's position stands in for the type, and
// the start of --load's game until "type" is pressed.
bool typ_wie_gelesen() {
    return fen_gegeben || (load_switch != nullptr && !typ_gedrueckt);
}

// What a setting read may change: a switch given on the command line wins over it.
struct umstaende_t {
    bool scale_gegeben, sound_gegeben;
    bool* zufall;  // the type, which the caller shuffles once the screen is there
};

// A kept setting: its line's name; the value taken when the file has no such line (none: the
// setting stays as it is); its value now as the line writes it (none: no line is written);
// how a line's value is read, false for one it does not take; and how a value read is set.
// The file's values are set only once every line of it is read.
struct einstellung_t {
    const char* name;
    std::optional<int> fehlt;
    std::optional<std::string> (*jetzt)();
    bool (*lesen)(const std::string& wert, int* v);
    void (*setzen)(int v, const umstaende_t& u);
};

// Every kept setting, in the file's order. A new setting is one row.
const einstellung_t einstellungen[] = {
    {"colour", weiss, [] { return std::optional(farbe_wort(mensch_farbe)); }, farbe_lesen,
     [](int v, const umstaende_t&) {
         mensch_farbe = v;
         mensch = static_cast<farbname_t>(v);
         computer = -mensch;
     }},
    {"difficulty", 0, [] { return std::optional(std::to_string(tiefe)); },
     [](const std::string& wert, int* v) { return ziffer_lesen(wert, 0, 6, v); },
     [](int v, const umstaende_t&) { tiefe = v; }},
    // While a given start stands in for the type, the type kept is the one read.
    {"type", 0,
     [] { return std::optional(typ_wort(typ_wie_gelesen() ? typ_gelesen : random_position)); },
     typ_lesen,
     [](int v, const umstaende_t& u) {
         *u.zufall = v;
         typ_gelesen = v;
     }},
    // Before the screen is there the scale is only what was asked for (none, or auto); the
    // full screen's is never the window's.
    {"scale", std::nullopt,
     [] {
         return window_scale() >= 1 ? std::optional(std::to_string(window_scale())) : std::nullopt;
     },
     [](const std::string& wert, int* v) { return ziffer_lesen(wert, 1, display_scale_max, v); },
     [](int v, const umstaende_t& u) {
         if (!u.scale_gegeben) display_scale = v;
     }},
    {"sound", std::nullopt, [] { return std::optional(an_aus_wort(sound_wanted)); }, an_aus_lesen,
     [](int v, const umstaende_t& u) {
         if (!u.sound_gegeben) sound_wanted = v;
     }},
    // The marks and the turned board: written only when on, so that a game played without
    // them keeps the file it had; a file without the line means off.
    {"assist", 0, [] { return assist ? std::optional<std::string>("on") : std::nullopt; },
     an_aus_lesen,
     [](int v, const umstaende_t&) {
         if (!assist_switch) assist = v;
     }},
    {"flip", 0, [] { return flip ? std::optional<std::string>("on") : std::nullopt; }, an_aus_lesen,
     [](int v, const umstaende_t&) {
         if (!flip_switch) flip = v;
     }},
    // Only a layout of the player's own, so that a file without one means the standard; the
    // layout read waits in pad_gelesen until the whole file is read.
    {"pad-buttons", std::nullopt,
     [] {
         const std::string t = pad_layout_text();
         return t != pad_standard_text() ? std::optional(t) : std::nullopt;
     },
     [](const std::string& wert, int* v) {
         *v = 1;
         return pad_layout_lesen(wert.c_str(), pad_gelesen);
     },
     [](int, const umstaende_t&) {
         if (!pad_buttons_given)
             std::copy(std::begin(pad_gelesen), std::end(pad_gelesen), pad_button);
     }},
};

}  // namespace

std::string einstellungen_text() {
    std::string t = kopf + std::to_string(version) + "\n";
    for (const einstellung_t& e : einstellungen) t += zeile_schreiben(e.name, e.jetzt());
    return t;
}

std::string einstellungen_lesen(const std::string& text, bool scale_gegeben, bool sound_gegeben,
                                bool* zufall) {
    std::istringstream ein(text);
    std::string zeile;
    std::getline(ein, zeile);
    const int v = version_lesen(zeile, kopf);
    if (v == 0) return "not a settings file";
    if (v > version) return "newer";
    std::optional<int> werte[std::size(einstellungen)];
    for (size_t i = 0; i < std::size(einstellungen); i++) werte[i] = einstellungen[i].fehlt;
    for (int n = 2; std::getline(ein, zeile); n++) {
        const name_wert_t z = name_wert(zeile);
        size_t i = 0;
        while (i < std::size(einstellungen) && z.name != einstellungen[i].name) i++;
        int wert = 0;
        if (i == std::size(einstellungen) || !einstellungen[i].lesen(z.wert, &wert)) {
            return "line " + std::to_string(n) + " is not understood";
        }
        werte[i] = wert;
    }
    const umstaende_t u{scale_gegeben, sound_gegeben, zufall};
    for (size_t i = 0; i < std::size(einstellungen); i++) {
        if (werte[i]) einstellungen[i].setzen(*werte[i], u);
    }
    return {};
}

void typ_gewaehlt() {
    typ_gedrueckt = true;
}

void einstellungen_merken() {
    if (einstellungen_datei.empty() || gesperrt) return;
    std::string warum;
    if (datei_ersetzen(einstellungen_datei, einstellungen_text(), &warum)) return;
    gesperrt = true;
    std::fprintf(stderr,
                 "glimmerwick: cannot keep the settings in %s: %s; going on without keeping them\n",
                 einstellungen_datei.c_str(), warum.c_str());
}

bool merken_einrichten(bool scale_gegeben, bool sound_gegeben) {
    const std::string config = xdg_ordner("XDG_CONFIG_HOME", ".config");
    const std::string state = xdg_ordner("XDG_STATE_HOME", ".local/state");
    const std::string data = xdg_ordner("XDG_DATA_HOME", ".local/share");
    if (config.empty() || state.empty() || data.empty()) {
        std::fprintf(stderr,
                     "glimmerwick: neither HOME nor the XDG folders are set; keeping nothing\n");
        return false;
    }
    // One game at a time keeps the files: a second one would write over the first's game.
    std::string sperr_fehler;
    const sperre_t sperre = sperre_nehmen(state + "/lock", &sperr_fehler);
    if (sperre == sperre_t::besetzt) {
        std::fprintf(stderr,
                     "glimmerwick: another game with --remember is keeping its files in %s; "
                     "this one keeps neither its settings nor its game\n",
                     state.c_str());
    } else {
        // A lock that cannot be taken leaves the files as they were kept before there was
        // one, which is said once; a folder that cannot be made says so when the game is kept.
        std::string egal;
        if (sperre == sperre_t::fehler && ordner_anlegen(state, &egal)) {
            std::fprintf(stderr,
                         "glimmerwick: cannot take the lock %s/lock: %s; keeping the files "
                         "without it\n",
                         state.c_str(), sperr_fehler.c_str());
        }
        einstellungen_datei = config + "/settings";
        gemerkt_datei = state + "/game";
    }
    if (sperre == sperre_t::genommen) {
        reste_entfernen(einstellungen_datei);
        reste_entfernen(gemerkt_datei);
    }
    if (pgn_datei == nullptr) {
        std::string warum;
        if (ordner_anlegen(data, &warum)) {
            spiele_datei = data + "/games.pgn";
            pgn_datei = spiele_datei.c_str();
        } else {
            std::fprintf(stderr, "glimmerwick: cannot keep the finished games: %s\n",
                         warum.c_str());
        }
    }
    std::string text;
    bool zufall = false;
    if (einstellungen_datei.empty()) {
        // Begins with the settings the other game keeps, but leaves their file to it.
        std::string egal;
        if (datei_lesen(config + "/settings", 1 << 16, &text, &egal) == lesen_t::gelesen) {
            einstellungen_lesen(text, scale_gegeben, sound_gegeben, &zufall);
        }
        return zufall;
    }
    if (gemerkt_lesen(einstellungen_datei, &text, &gesperrt) == lesen_t::gelesen) {
        const std::string fehler = einstellungen_lesen(text, scale_gegeben, sound_gegeben, &zufall);
        if (!fehler.empty()) {
            gesperrt = !gemerkt_beiseite(
                einstellungen_datei,
                fehler == "newer" ? "is from a newer version of the game"
                                  : "is not a settings file this version reads (" + fehler + ")");
        }
    }
    if (scale_gegeben || sound_gegeben || pad_buttons_given || assist_switch || flip_switch) {
        // The kept type goes on the board only once the screen is there (or, with a game
        // opened, with that game): until then it is kept as read, not as the menu stands.
        const int menue = random_position;
        random_position = zufall;
        einstellungen_merken();
        random_position = menue;
    }
    return zufall;
}
