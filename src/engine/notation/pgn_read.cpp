// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/board.h"
#include "engine/movegen.h"
#include "engine/notation/fen.h"
#include "engine/notation/pgn.h"
#include "engine/notation/quote.h"
#include "engine/notation/san.h"

namespace {

// The tags PGN defines: the seven of every game, then those of its supplement.
constexpr std::string_view bekannte_tags[] = {
    "Event",     "Site",      "Date",      "Round",        "White",       "Black",
    "Result",    "Variant",   "SetUp",     "FEN",          "WhiteTitle",  "BlackTitle",
    "WhiteElo",  "BlackElo",  "WhiteUSCF", "BlackUSCF",    "WhiteNA",     "BlackNA",
    "WhiteType", "BlackType", "EventDate", "EventSponsor", "Section",     "Stage",
    "Board",     "Opening",   "Variation", "SubVariation", "ECO",         "NIC",
    "Time",      "UTCTime",   "UTCDate",   "TimeControl",  "Termination", "Annotator",
    "Mode",      "PlyCount"};

constexpr std::string_view ergebnisse[] = {"1-0", "0-1", "1/2-1/2", "*"};

enum class art_t { ende, tag_auf, tag_zu, text, zahl, punkt, symbol, nag, rav_auf, rav_zu };

struct token_t {
    art_t art = art_t::ende;
    std::string text;
    int zeile = 1;
};

// No tag, move or comment-free token of a game is longer: a longer one is not PGN, and is
// not held in memory either.
constexpr size_t token_max = 1000;

// A byte that no text holds: a control character other than tab, line breaks and form feed.
bool binaer(unsigned char u) {
    return (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f') || u == 0x7f;
}

// Splits PGN text into its tokens; comments and escape lines go unseen. The text comes a
// piece at a time from its source; each piece is looked over for bytes no text holds before
// any of it is read, so that a file that is not text is named as such.
struct leser_t {
    pgn_quelle_t* q = nullptr;
    size_t i = 0;
    int zeile = 1;
    char vorher = '\n';        // the byte before the present one
    int gepruefte_zeilen = 1;  // the line the next piece to look over starts in
    std::string fehler;

    // Looks a piece over; false (with the fault) at a byte no text holds.
    bool pruefen(std::string_view stueck) {
        for (const char c : stueck) {
            const auto u = static_cast<unsigned char>(c);
            if (u == '\n') gepruefte_zeilen++;
            if (!binaer(u)) continue;
            char was[80];
            std::snprintf(was, sizeof was, "line %d: byte 0x%02x, not text: is this a PGN file?",
                          gepruefte_zeilen, u);
            fehler = was;
            return false;
        }
        return true;
    }

    // Makes the present byte available, reading the next piece of a file when the one at
    // hand is used up; false at the end, after a fault or when the file cannot be read.
    bool da() {
        if (!fehler.empty()) return false;
        if (i < q->text.size()) return true;
        if (!q->nachlesen) return false;
        q->puffer.resize(65536);
        long n;
        do {
            n = q->nachlesen(q->puffer.data(), q->puffer.size());
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            fehler = std::string("cannot read on: ") + std::strerror(errno);
            n = 0;
        }
        q->puffer.resize(static_cast<size_t>(n));
        q->text = q->puffer;
        i = 0;
        return n > 0 && pruefen(q->text);
    }

    // Starts the reading: a text in memory is looked over whole; a UTF-8 mark is passed by.
    void beginnen() {
        if (!q->nachlesen && !pruefen(q->text)) return;
        if (da() && q->text.substr(0, 3) == "\xef\xbb\xbf") i = 3;
    }

    // The present byte, or -1 at the end.
    int zeichen() { return da() ? static_cast<unsigned char>(q->text[i]) : -1; }

    void weiter() {
        vorher = q->text[i];
        if (vorher == '\n') zeile++;
        i++;
    }

    bool symbol_zeichen(int c) const {
        return c >= 0 && (std::isalnum(c) || c == '_' || c == '+' || c == '#' || c == '=' ||
                          c == ':' || c == '-' || c == '/');
    }

    // Adds a byte to a token; false (with the fault) when the token grows too long.
    bool anfuegen(token_t* t, int c) {
        t->text += static_cast<char>(c);
        if (t->text.size() <= token_max) return true;
        fehler = "line " + std::to_string(t->zeile) + ": a token longer than " +
                 std::to_string(token_max) + " characters";
        t->art = art_t::ende;
        return false;
    }

    // Skips blanks, comments and "%" escape lines; false when a comment is cut off.
    bool leer_ueberspringen() {
        for (int c; (c = zeichen()) != -1;) {
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                weiter();
            } else if (c == ';' || (c == '%' && vorher == '\n')) {
                while ((c = zeichen()) != -1 && c != '\n') weiter();
            } else if (c == '{') {
                const int beginn = zeile;
                while ((c = zeichen()) != -1 && c != '}') weiter();
                if (c == -1) {
                    if (fehler.empty())
                        fehler = "line " + std::to_string(beginn) + ": a comment that never ends";
                    return false;
                }
                weiter();
            } else {
                return true;
            }
        }
        return fehler.empty();
    }

    token_t text_lesen(token_t t) {
        t.art = art_t::text;
        weiter();
        int c;
        while ((c = zeichen()) != -1 && c != '"' && c != '\n') {
            weiter();
            // Only a quote and a backslash are escaped inside a text.
            if (c == '\\' && (zeichen() == '"' || zeichen() == '\\')) {
                c = zeichen();
                weiter();
            }
            if (!anfuegen(&t, c)) return t;
        }
        if (c != '"') {
            if (fehler.empty())
                fehler = "line " + std::to_string(t.zeile) + ": a text that never ends";
            t.art = art_t::ende;
            return t;
        }
        weiter();
        return t;
    }

    token_t naechstes() {
        token_t t;
        if (!leer_ueberspringen()) return t;
        t.zeile = zeile;
        int c = zeichen();
        if (c == -1) return t;
        if (c == '"') return text_lesen(t);
        const std::pair<char, art_t> einzelne[] = {{'[', art_t::tag_auf}, {']', art_t::tag_zu},
                                                   {'.', art_t::punkt},   {'(', art_t::rav_auf},
                                                   {')', art_t::rav_zu},  {'*', art_t::symbol}};
        for (const auto& [zeichen_, art] : einzelne) {
            if (c != zeichen_) continue;
            t.art = art;
            t.text = static_cast<char>(c);
            weiter();
            return t;
        }
        if (c == '$') {
            t.art = art_t::nag;
            for (weiter(); (c = zeichen()) != -1 && std::isdigit(c); weiter())
                if (!anfuegen(&t, c)) return t;
            return t;
        }
        if (!symbol_zeichen(c)) {
            char was[64];
            std::snprintf(was, sizeof was, "line %d: unexpected character '%c'", t.zeile, c);
            if (!std::isprint(c)) {
                std::snprintf(was, sizeof was, "line %d: unexpected byte 0x%02x", t.zeile, c);
            }
            fehler = was;
            return t;
        }
        for (; symbol_zeichen(c = zeichen()); weiter())
            if (!anfuegen(&t, c)) return t;
        // A move's "!" and "?" marks belong to it.
        for (; (c = zeichen()) == '!' || c == '?'; weiter())
            if (!anfuegen(&t, c)) return t;
        bool ziffern = true;
        for (char z : t.text) ziffern = ziffern && std::isdigit(static_cast<unsigned char>(z));
        t.art = ziffern ? art_t::zahl : art_t::symbol;
        return t;
    }
};

// What a fault quotes of the file: not too long.
std::string gekuerzt(std::string_view t) {
    return t.size() > 24 ? std::string(t.substr(0, 24)) + "..." : std::string(t);
}

bool ist_ergebnis(std::string_view t) {
    for (auto e : ergebnisse) {
        if (t == e) return true;
    }
    return false;
}

// One game: its tags, its start position, its moves and its result.
struct spiel_leser_t {
    leser_t* l = nullptr;
    int nr = 0;
    token_t t;
    pgn_spiel_t sp;

    std::string spiel() const { return "game " + std::to_string(nr); }
    std::string zeile() const { return "line " + std::to_string(t.zeile); }
    std::string zug_name(const std::string& san) const {
        return spiel() + ", move " + std::to_string(pgn_naechste_nummer(sp)) +
               (am_zug() == weiss ? ". " : "... ") + san;
    }
    farbname_t am_zug() const { return sp.zuege.size() % 2 == 0 ? sp.am_zug : -sp.am_zug; }
    void lies() { t = l->naechstes(); }
    std::string unerwartet() const {
        if (!l->fehler.empty()) return l->fehler;
        if (t.art == art_t::ende) return spiel() + ": cut off before its result";
        return zeile() + ": unexpected " + zitiert(gekuerzt(t.text));
    }

    std::string tags_lesen() {
        while (t.art == art_t::tag_auf) {
            lies();
            if (t.art != art_t::symbol) return unerwartet();
            const std::string name = t.text;
            lies();
            if (t.art != art_t::text) return unerwartet();
            const std::string wert = t.text;
            lies();
            if (t.art != art_t::tag_zu) return unerwartet();
            bool bekannt = false;
            for (auto n : bekannte_tags) bekannt = bekannt || n == name;
            if (!bekannt) return spiel() + ": unknown tag [" + gekuerzt(name) + "]";
            if (pgn_tag(sp, name)) return spiel() + ": the tag [" + name + "] twice";
            sp.tags.emplace_back(name, wert);
            lies();
        }
        return {};
    }

    std::string start_lesen() {
        const std::string* variante = pgn_tag(sp, "Variant");
        if (variante && *variante != pgn_variante) {
            return spiel() + ": a game of the variant " + zitiert(gekuerzt(*variante)) +
                   ", not of " + std::string(pgn_variante);
        }
        const std::string* setup = pgn_tag(sp, "SetUp");
        const std::string* fen = pgn_tag(sp, "FEN");
        sp.start = brett_start;
        if (setup && *setup != "0" && *setup != "1") return spiel() + ": SetUp must be 0 or 1";
        if (fen && !(setup && *setup == "1")) return spiel() + ": a FEN tag needs [SetUp \"1\"]";
        if (setup && *setup == "1") {
            if (!fen) return spiel() + ": [SetUp \"1\"] needs a FEN tag";
            fen_stellung_t st;
            const std::string fehler = fen_lesen(*fen, &st);
            if (!fehler.empty()) return spiel() + ": bad FEN: " + fehler;
            sp.start = st.brett;
            sp.am_zug = st.seite;
            sp.erste_nummer = st.zugnummer;
        }
        sp.ende = sp.start;
        return {};
    }

    std::string zug_lesen() {
        const farbname_t seite = am_zug();
        if (!hat_koenig(weiss, &sp.ende) || !hat_koenig(schwarz, &sp.ende)) {
            return zug_name(gekuerzt(t.text)) + ": the game is over, a king is gone";
        }
        if (static_cast<int>(sp.zuege.size()) >= pgn_zuege_max) {
            return zug_name(gekuerzt(t.text)) + ": the game is over, its record holds " +
                   std::to_string(pgn_zuege_max) + " moves";
        }
        zug_t z{-1, 0, 0, 0};
        const char* warum = nullptr;
        switch (san_lesen(t.text, seite, &sp.ende, &z)) {
            case san_lesen_t::gefunden:
                break;
            case san_lesen_t::unlesbar:
                warum = "cannot be read as a move";
                break;
            case san_lesen_t::nicht_erlaubt:
                warum = "is not a move this variant allows here";
                break;
            case san_lesen_t::mehrdeutig:
                warum = "could be more than one move";
                break;
            case san_lesen_t::zeichen_falsch:
                warum = "has an x or =Q that does not fit the move";
                break;
        }
        if (warum) return zug_name(gekuerzt(t.text)) + ": " + warum;
        pgn_zug_anhaengen(&sp, z);
        return {};
    }

    // A move number: "12." before white's move, "12..." before black's.
    std::string nummer_lesen() {
        const std::string text = t.text;
        long n = 0;
        for (const char c : text) n = std::min(n * 10 + (c - '0'), 100000000L);
        const int naechste = pgn_naechste_nummer(sp);
        if (n != naechste) {
            return zeile() + ": move number " + gekuerzt(text) + " out of turn, the next is " +
                   std::to_string(naechste);
        }
        lies();
        while (t.art == art_t::punkt) lies();
        return {};
    }

    // A variation in parentheses is passed over, its moves unread.
    std::string variante_ueberspringen() {
        int tiefe = 0;
        do {
            if (t.art == art_t::rav_auf) tiefe++;
            if (t.art == art_t::rav_zu) tiefe--;
            if (t.art == art_t::ende) return unerwartet();
            lies();
        } while (tiefe > 0);
        return {};
    }

    std::string zuege_lesen() {
        for (;;) {
            if (!l->fehler.empty()) return l->fehler;
            std::string fehler;
            switch (t.art) {
                case art_t::zahl:
                    fehler = nummer_lesen();
                    break;
                case art_t::symbol:
                    if (ist_ergebnis(t.text)) {
                        sp.ergebnis = t.text;
                        lies();
                        return {};
                    }
                    fehler = zug_lesen();
                    lies();
                    break;
                case art_t::nag:
                    lies();
                    break;
                case art_t::rav_auf:
                    fehler = variante_ueberspringen();
                    break;
                default:
                    return unerwartet();
            }
            if (!fehler.empty()) return fehler;
        }
    }

    std::string lesen() {
        std::string fehler = tags_lesen();
        if (fehler.empty()) fehler = start_lesen();
        if (fehler.empty()) fehler = zuege_lesen();
        if (!fehler.empty()) return fehler;
        const std::string* result = pgn_tag(sp, "Result");
        if (result && *result != sp.ergebnis) {
            return spiel() + ": ends in " + sp.ergebnis + " but its Result tag says " + *result;
        }
        const char* erreicht = erreichtes_ergebnis();
        if (sp.ergebnis != erreicht) {
            return spiel() + ": ends in " + sp.ergebnis + " but its moves " +
                   (std::string_view(erreicht) == "*" ? std::string("leave it going on (*)")
                                                      : std::string("end it in ") + erreicht);
        }
        return {};
    }

    // The result the moves reach, by the game's rules: the side that still has its king has
    // won (the last mover first); no king left, no move for the side to move or a full
    // record is a draw; anything else a game still going on.
    const char* erreichtes_ergebnis() const {
        const farbname_t seite = am_zug();
        const char* remis = pgn_ergebnis(0);
        if (!hat_koenig(weiss, &sp.ende) || !hat_koenig(schwarz, &sp.ende)) {
            if (hat_koenig(-seite, &sp.ende)) return pgn_ergebnis(-seite);
            if (hat_koenig(seite, &sp.ende)) return pgn_ergebnis(seite);
            return remis;
        }
        zugliste_t zuege;
        if (zuege_erzeugen(&sp.ende, seite, &zuege) == 0) return remis;
        if (static_cast<int>(sp.zuege.size()) >= pgn_zuege_max) return remis;
        return "*";
    }
};

}  // namespace

std::string pgn_lesen(pgn_quelle_t* quelle, int bis, const pgn_spiel_fn& fn) {
    leser_t l;
    l.q = quelle;
    l.beginnen();
    token_t t = l.naechstes();
    int nr = 1;
    for (; t.art != art_t::ende && (bis == 0 || nr <= bis); nr++) {
        spiel_leser_t g;
        g.l = &l;
        g.nr = nr;
        g.t = t;
        const std::string fehler = g.lesen();
        if (!fehler.empty()) return fehler;
        if (!l.fehler.empty()) return l.fehler;
        t = g.t;
        if (!fn(nr, g.sp)) return {};
    }
    if (!l.fehler.empty()) return l.fehler;
    if (nr == 1) return "no game in it";
    return {};
}

std::string pgn_lesen(std::string_view text, int bis, std::vector<pgn_spiel_t>* spiele) {
    pgn_quelle_t quelle;
    quelle.text = text;
    return pgn_lesen(&quelle, bis, [spiele](int, const pgn_spiel_t& sp) {
        spiele->push_back(sp);
        return true;
    });
}
