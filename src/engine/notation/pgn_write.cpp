// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/notation/fen.h"
#include "engine/notation/pgn.h"
#include "engine/notation/san.h"

namespace {

constexpr size_t zeile_max = 79;  // PGN's export form keeps lines shorter than 80

void tag_schreiben(std::string* s, const std::string& name, const std::string& wert) {
    *s += '[';
    *s += name;
    *s += " \"";
    // Only a quote and a backslash are escaped inside a text.
    for (char c : wert) {
        // text_lesen drops a backslash only before these two characters, so quotes and backslashes
        // in a value survive being read back.
        if (c == '"' || c == '\\') *s += '\\';
        *s += c;
    }
    *s += "\"]\n";
}

// Adds a unit of the move text (a move with its number, or the result), breaking the line
// before it when it would grow too long; a unit is never split.
void einheit(std::string* s, size_t* zeile_beginn, const std::string& t) {
    if (s->size() > *zeile_beginn) {
        // The 1 is the blank that would join the unit to the line: after 74 characters a unit of 4
        // still fits (79), after 75 it starts a new line.
        if (s->size() - *zeile_beginn + 1 + t.size() > zeile_max) {
            *s += '\n';
            *zeile_beginn = s->size();
        } else {
            *s += ' ';
        }
    }
    *s += t;
}

}  // namespace

const char* pgn_ergebnis(int sieger) {
    // Any value other than the two colours gives the draw.
    return sieger == weiss ? "1-0" : sieger == schwarz ? "0-1" : "1/2-1/2";
}

// The pointer leads into the game's own tags, so it holds only until that vector changes or the
// game is gone.
const std::string* pgn_tag(const pgn_spiel_t& partie, std::string_view name) {
    for (const auto& [n, w] : partie.tags) {
        if (n == name) return &w;
    }
    return nullptr;
}

pgn_spiel_t pgn_spiel_neu(const brett_t& start, farbname_t seite, const std::string& weiss_name,
                          const std::string& schwarz_name, const std::string& datum,
                          const std::string& ergebnis, int nummer) {
    pgn_spiel_t sp;
    sp.tags = {{"Event", "Casual game"}, {"Site", "?"},
               {"Date", datum},          {"Round", "-"},
               {"White", weiss_name},    {"Black", schwarz_name},
               {"Result", ergebnis},     {"Variant", std::string(pgn_variante)}};
    // Without a FEN tag the reader assumes brett_start, white and move 1, so a difference in any
    // of the three must be written. It refuses a FEN without SetUp "1" and the reverse, hence
    // both.
    if (start != brett_start || seite != weiss || nummer != 1) {
        fen_text_t fen;
        fen_zeile(&start, seite, &fen, nummer);
        sp.tags.emplace_back("SetUp", "1");
        sp.tags.emplace_back("FEN", fen.data());
    }
    sp.start = start;
    sp.am_zug = seite;
    sp.erste_nummer = nummer;
    sp.ende = start;
    sp.ergebnis = ergebnis;
    return sp;
}

int pgn_naechste_nummer(const pgn_spiel_t& partie) {
    // Black's move keeps the number of white's before it.
    const int zweite = partie.am_zug == schwarz ? 1 : 0;
    // With black to start at move 5, no moves give 5 + 1/2 = 5, one gives 5 + 2/2 = 6 and two give
    // 5 + 3/2 = 6, so white's move and black's reply share a number.
    return partie.erste_nummer + (static_cast<int>(partie.zuege.size()) + zweite) / 2;
}

bool pgn_zug_anhaengen(pgn_spiel_t* partie, const zug_t& zug) {
    const int n = static_cast<int>(partie->zuege.size());
    // A full record leaves the game untouched: neither zuege nor ende changes.
    if (n >= pgn_zuege_max) return false;
    const farbname_t seite = n % 2 == 0 ? partie->am_zug : -partie->am_zug;
    partie->zuege.push_back({pgn_naechste_nummer(*partie), seite, zug});
    anwenden(&partie->ende, &zug);
    return true;
}

std::string pgn_schreiben(const pgn_spiel_t& partie) {
    std::string s;
    for (const auto& [name, wert] : partie.tags) tag_schreiben(&s, name, wert);
    s += '\n';

    size_t zeile_beginn = s.size();
    brett_t b = partie.start;
    for (size_t i = 0; i < partie.zuege.size(); i++) {
        const pgn_zug_t& z = partie.zuege[i];
        san_t san;
        // SAN depends on the position before the move, so b is advanced only after the text is
        // made.
        san_schreiben(&z.zug, z.seite, &b, &san);
        std::string t;
        if (z.seite == weiss) {
            t = std::to_string(z.nummer) + ". ";
        } else if (i == 0) {
            t = std::to_string(z.nummer) + "... ";
        }
        einheit(&s, &zeile_beginn, t + san.data());
        anwenden(&b, &z.zug);
    }
    einheit(&s, &zeile_beginn, partie.ergebnis);
    s += "\n\n";
    return s;
}
