// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_settings.h"

#include <cstdio>
#include <sstream>

#include "engine/board.h"
#include "files.h"
#include "gfx/scale.h"
#include "gui/assist_marks.h"
#include "gui/flip.h"
#include "gui/ui_state.h"
#include "kept_game.h"
#include "pgn.h"
#include "sound/sound.h"

std::string einstellungen_datei;
int assist_switch = 0;
int flip_switch = 0;

namespace {

constexpr const char* kopf = "glimmerwick settings ";
constexpr int version = 1;

bool gesperrt = false;     // a write failed, or a file that could not be moved aside is there
std::string spiele_datei;  // where finished games go when --pgn names no file


// The settings read, applied only when the whole file is sound.
struct gelesen_t {
    int farbe = weiss;
    int tiefe = 0;
    bool zufall = false;
    int scale = 0;   // 0: none kept
    int sound = -1;  // -1: none kept
    int assist = 0;  // the marks and the turned board: kept only when on
    int flip = 0;
};

// "on" or "off" into *an.
bool an_aus(const std::string& wert, int* an) {
    if (wert != "on" && wert != "off") return false;
    *an = wert == "on";
    return true;
}

bool feld_lesen(const std::string& name, const std::string& wert, gelesen_t* g) {
    if (name == "colour") {
        if (wert != "white" && wert != "black") return false;
        g->farbe = wert == "white" ? weiss : schwarz;
        return true;
    }
    const bool ziffer = wert.size() == 1 && wert[0] >= '0' && wert[0] <= '9';
    if (name == "difficulty") {
        if (!ziffer || wert[0] > '6') return false;
        g->tiefe = wert[0] - '0';
        return true;
    }
    if (name == "type") {
        if (wert != "standard" && wert != "random") return false;
        g->zufall = wert == "random";
        return true;
    }
    if (name == "scale") {
        if (!ziffer || wert[0] < '1' || wert[0] > '0' + display_scale_max) return false;
        g->scale = wert[0] - '0';
        return true;
    }
    if (name == "assist") return an_aus(wert, &g->assist);
    if (name == "flip") return an_aus(wert, &g->flip);
    if (name == "sound") {
        if (wert != "on" && wert != "off") return false;
        g->sound = wert == "on";
        return true;
    }
    return false;
}

}  // namespace

std::string einstellungen_text() {
    std::string t = kopf + std::to_string(version) + "\n";
    t += std::string("colour ") + (mensch_farbe == weiss ? "white" : "black") + "\n";
    t += "difficulty " + std::to_string(tiefe) + "\n";
    t += std::string("type ") + (random_position ? "random" : "standard") + "\n";
    // Before the screen is there the scale is only what was asked for (none, or auto).
    if (display_scale >= 1) t += "scale " + std::to_string(display_scale) + "\n";
    t += std::string("sound ") + (sound_wanted ? "on" : "off") + "\n";
    // Written only when on, so that a game played without them keeps the file it had.
    if (assist) t += "assist on\n";
    if (flip) t += "flip on\n";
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
    gelesen_t g;
    for (int n = 2; std::getline(ein, zeile); n++) {
        const size_t leer = zeile.find(' ');
        if (leer == std::string::npos || !feld_lesen(zeile.substr(0, leer), zeile.substr(leer + 1), &g)) {
            return "line " + std::to_string(n) + " is not understood";
        }
    }
    mensch_farbe = g.farbe;
    mensch = static_cast<farbname_t>(g.farbe);
    computer = -mensch;
    tiefe = g.tiefe;
    *zufall = g.zufall;
    if (g.scale != 0 && !scale_gegeben) display_scale = g.scale;
    if (g.sound != -1 && !sound_gegeben) sound_wanted = g.sound;
    if (!assist_switch) assist = g.assist;
    if (!flip_switch) flip = g.flip;
    return {};
}

void einstellungen_merken() {
    if (einstellungen_datei.empty() || gesperrt) return;
    std::string warum;
    if (datei_ersetzen(einstellungen_datei, einstellungen_text(), &warum)) return;
    gesperrt = true;
    std::fprintf(stderr, "glimmerwick: cannot keep the settings in %s: %s; going on without keeping them\n",
                 einstellungen_datei.c_str(), warum.c_str());
}

bool merken_einrichten(bool scale_gegeben, bool sound_gegeben) {
    const std::string config = xdg_ordner("XDG_CONFIG_HOME", ".config");
    const std::string state = xdg_ordner("XDG_STATE_HOME", ".local/state");
    const std::string data = xdg_ordner("XDG_DATA_HOME", ".local/share");
    if (config.empty() || state.empty() || data.empty()) {
        std::fprintf(stderr, "glimmerwick: neither HOME nor the XDG folders are set; keeping nothing\n");
        return false;
    }
    einstellungen_datei = config + "/settings";
    gemerkt_datei = state + "/game";
    if (pgn_datei == nullptr) {
        std::string warum;
        if (ordner_anlegen(data, &warum)) {
            spiele_datei = data + "/games.pgn";
            pgn_datei = spiele_datei.c_str();
        } else {
            std::fprintf(stderr, "glimmerwick: cannot keep the finished games: %s\n", warum.c_str());
        }
    }
    std::string text;
    bool zufall = false;
    if (gemerkt_lesen(einstellungen_datei, &text, &gesperrt) == lesen_t::gelesen) {
        const std::string fehler = einstellungen_lesen(text, scale_gegeben, sound_gegeben, &zufall);
        if (!fehler.empty()) {
            gesperrt = !gemerkt_beiseite(einstellungen_datei,
                                         fehler == "newer" ? "is from a newer version of the game"
                                                           : "is not a settings file this version reads (" +
                                                                 fehler + ")");
        }
    }
    if (scale_gegeben || sound_gegeben || assist_switch || flip_switch) einstellungen_merken();
    return zufall;
}
