// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgn.h"

#include <cctype>
#include <cstdio>

#include "common/fen.h"
#include "common/quote.h"
#include "engine/apply.h"
#include "engine/board.h"
#include "engine/san.h"

namespace {

// The tags PGN defines: the seven of every game, then those of its supplement.
constexpr std::string_view bekannte_tags[] = {
    "Event", "Site", "Date", "Round", "White", "Black", "Result", "Variant", "SetUp", "FEN",
    "WhiteTitle", "BlackTitle", "WhiteElo", "BlackElo", "WhiteUSCF", "BlackUSCF", "WhiteNA",
    "BlackNA", "WhiteType", "BlackType", "EventDate", "EventSponsor", "Section", "Stage",
    "Board", "Opening", "Variation", "SubVariation", "ECO", "NIC", "Time", "UTCTime",
    "UTCDate", "TimeControl", "Termination", "Annotator", "Mode", "PlyCount"};

// "-" and "/" count as symbol characters, so "1-0" and "1/2-1/2" each arrive as a single symbol
// token, as "*" does. They therefore look like moves to the reader, and zuege_lesen has to test
// for them first.
constexpr std::string_view ergebnisse[] = {"1-0", "0-1", "1/2-1/2", "*"};

// ende stands for the end of the text and also for a fault in it; leser_t::fehler tells the two
// apart.
enum class art_t { ende, tag_auf, tag_zu, text, zahl, punkt, symbol, nag, rav_auf, rav_zu };

struct token_t {
    art_t art = art_t::ende;
    std::string text;
    int zeile = 1;
};

// Splits PGN text into its tokens; comments and escape lines go unseen.
struct leser_t {
    // A view, not a copy: the text has to outlive the reader.
    std::string_view s;
    size_t i = 0;
    int zeile = 1;
    std::string fehler;

    // These characters keep a move such as "e8=Q+" or "O-O" in one token. The dot is not among
    // them, so "12.e4" splits into a number, a dot and a symbol.
    bool symbol_zeichen(char c) const {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '+' || c == '#' ||
               c == '=' || c == ':' || c == '-' || c == '/';
    }

    // Steps over one character and keeps the line count right. Code that raises i directly does so
    // where the character cannot be a line break. Needs i to be inside the text.
    void weiter() {
        if (s[i] == '\n') zeile++;
        i++;
    }

    // Skips blanks, comments and "%" escape lines; false when a comment is cut off.
    bool leer_ueberspringen() {
        while (i < s.size()) {
            const char c = s[i];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                weiter();
            } else if (c == ';' || (c == '%' && (i == 0 || s[i - 1] == '\n'))) {
                while (i < s.size() && s[i] != '\n') i++;
            } else if (c == '{') {
                // Remembered so that the fault names the line where the comment opens rather than
                // the last line of the file. Comments do not nest: the first closing brace ends
                // one.
                const int beginn = zeile;
                while (i < s.size() && s[i] != '}') weiter();
                if (i == s.size()) {
                    fehler = "line " + std::to_string(beginn) + ": a comment that never ends";
                    return false;
                }
                i++;
            } else {
                return true;
            }
        }
        // Reaching the end of the text is no fault; naechstes turns it into the token ende.
        return true;
    }

    // Returns the next token and leaves i just behind it. After a fault the token is ende and
    // fehler is set, so a caller that sees ende has to look at fehler before taking it for the
    // end.
    token_t naechstes() {
        token_t t;
        if (!leer_ueberspringen()) return t;
        t.zeile = zeile;
        if (i == s.size()) return t;
        const char c = s[i];
        if (c == '"') {
            t.art = art_t::text;
            // A line break stops the loop too, so a missing quote is reported on its own line
            // instead of swallowing the tags below it.
            for (i++; i < s.size() && s[i] != '"' && s[i] != '\n'; i++) {
                // Only a quote and a backslash are escaped inside a text.
                if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) i++;
                // After an escape this is the escaped character itself, so \" adds a plain quote.
                // A backslash before another character is kept.
                t.text += s[i];
            }
            if (i == s.size() || s[i] != '"') {
                fehler = "line " + std::to_string(t.zeile) + ": a text that never ends";
                t.art = art_t::ende;
                return t;
            }
            i++;
            return t;
        }
        const std::pair<char, art_t> einzelne[] = {{'[', art_t::tag_auf}, {']', art_t::tag_zu},
                                                   {'.', art_t::punkt},   {'(', art_t::rav_auf},
                                                   {')', art_t::rav_zu},  {'*', art_t::symbol}};
        for (const auto& [zeichen, art] : einzelne) {
            if (c != zeichen) continue;
            t.art = art;
            // The text is kept so that a fault can quote the token.
            t.text = c;
            i++;
            return t;
        }
        if (c == '$') {
            t.art = art_t::nag;
            // The digits may be missing, which leaves the text empty; zuege_lesen passes over the
            // token without reading its number.
            for (i++; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); i++) t.text += s[i];
            return t;
        }
        if (!symbol_zeichen(c)) {
            char was[64];
            std::snprintf(was, sizeof was, "line %d: unexpected character '%c'", t.zeile, c);
            if (!std::isprint(static_cast<unsigned char>(c))) {
                // Replaces the message above when the character cannot be shown, so that raw bytes
                // do not reach the terminal.
                std::snprintf(was, sizeof was, "line %d: unexpected byte 0x%02x", t.zeile,
                              static_cast<unsigned char>(c));
            }
            fehler = was;
            return t;
        }
        while (i < s.size() && symbol_zeichen(s[i])) t.text += s[i++];
        // A move's "!" and "?" marks belong to it.
        while (i < s.size() && (s[i] == '!' || s[i] == '?')) t.text += s[i++];
        bool ziffern = true;
        // The text holds at least one character here, because c passed symbol_zeichen. "12"
        // becomes a number, while "1-0" and "12!" become symbols.
        for (char z : t.text) ziffern = ziffern && std::isdigit(static_cast<unsigned char>(z));
        t.art = ziffern ? art_t::zahl : art_t::symbol;
        return t;
    }
};

// Bytes that no text holds: control characters other than tab, line breaks and form feed.
std::string binaer_pruefen(std::string_view s) {
    int zeile = 1;
    for (const char c : s) {
        // Unsigned, because a byte from 0x80 up may be negative as a char and would then pass for
        // a control character. Bytes of UTF-8 names get through this check.
        const auto u = static_cast<unsigned char>(c);
        if (u == '\n') zeile++;
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f') || u == 0x7f) {
            char was[80];
            std::snprintf(was, sizeof was, "line %d: byte 0x%02x, not text: is this a PGN file?",
                          zeile, u);
            return was;
        }
    }
    return {};
}

// What a fault quotes of the file: not too long.
std::string gekuerzt(std::string_view t) {
    // Counts bytes, not letters: a text of 24 is shown whole, one of 25 loses its last byte to the
    // dots.
    return t.size() > 24 ? std::string(t.substr(0, 24)) + "..." : std::string(t);
}

bool ist_ergebnis(std::string_view t) {
    for (auto e : ergebnisse) {
        if (t == e) return true;
    }
    return false;
}

// Returns a pointer into sp.tags, or null when the tag is missing. Adding a tag may move the
// strings, so a pointer kept for later use has to be taken after tags_lesen is done.
const std::string* tag_wert(const pgn_spiel_t& sp, std::string_view name) {
    for (const auto& [n, w] : sp.tags) {
        if (n == name) return &w;
    }
    return nullptr;
}

// One game: its tags, its start position, its moves and its result.
struct spiel_leser_t {
    // The reader is shared by the games of one text, while t is the token read ahead. Each reading
    // method starts with t on its first token, and on success the next step finds t on the first
    // token not yet used, except that zug_lesen leaves the step to its caller.
    leser_t* l = nullptr;
    int nr = 0;
    token_t t;
    pgn_spiel_t sp;
    int nummer = 1;  // the number of the move to come
    // The position after the moves read so far, against which the next one is read.
    brett_t b{};

    std::string spiel() const { return "game " + std::to_string(nr); }
    std::string zeile() const { return "line " + std::to_string(t.zeile); }
    // Names the move to come, as in "game 2, move 7... Nf6". It depends on nummer and on the count
    // of moves, so it has to be called before the move is stored.
    std::string zug_name(const std::string& san) const {
        return spiel() + ", move " + std::to_string(nummer) +
               (am_zug() == weiss ? ". " : "... ") + san;
    }
    farbname_t am_zug() const {
        // Derived from the number of stored moves: after an even number the side that began is to
        // move, after an odd number the other. Storing a move is what passes the turn.
        return sp.zuege.size() % 2 == 0 ? sp.am_zug : -sp.am_zug;
    }
    void lies() { t = l->naechstes(); }
    std::string unerwartet() const {
        // Comes first because a fault in the text also yields ende, and would otherwise be
        // reported as a game cut off.
        if (!l->fehler.empty()) return l->fehler;
        if (t.art == art_t::ende) return spiel() + ": cut off before its result";
        return zeile() + ": unexpected " + zitiert(gekuerzt(t.text));
    }

    std::string tags_lesen() {
        while (t.art == art_t::tag_auf) {
            lies();
            // A tag name made of digits alone arrives as a number and is refused here.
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
            // With repeats refused, the first match that tag_wert finds is the only one.
            if (tag_wert(sp, name)) return spiel() + ": the tag [" + name + "] twice";
            sp.tags.emplace_back(name, wert);
            lies();
        }
        return {};
    }

    std::string start_lesen() {
        const std::string* variante = tag_wert(sp, "Variant");
        // A game without a Variant tag is accepted.
        if (variante && *variante != "Glimmerwick") {
            return spiel() + ": a game of the variant " + zitiert(gekuerzt(*variante)) +
                   ", not of Glimmerwick";
        }
        const std::string* setup = tag_wert(sp, "SetUp");
        const std::string* fen = tag_wert(sp, "FEN");
        sp.start = brett_start;
        if (setup && *setup != "0" && *setup != "1") return spiel() + ": SetUp must be 0 or 1";
        // The two tags are accepted only as a pair: a FEN with SetUp missing or "0" is a fault
        // here, and SetUp "1" without a FEN is one below.
        if (fen && !(setup && *setup == "1")) return spiel() + ": a FEN tag needs [SetUp \"1\"]";
        if (setup && *setup == "1") {
            if (!fen) return spiel() + ": [SetUp \"1\"] needs a FEN tag";
            bool gegeben = false;
            // Sets sp.am_zug only if the FEN names a side; otherwise the value it had stays.
            const std::string fehler = fen_lesen(*fen, &sp.start, &sp.am_zug, &gegeben);
            if (!fehler.empty()) return spiel() + ": bad FEN: " + fehler;
            // The sixth field, when given, numbers the first move.
            size_t felder = 0, pos = 0;
            std::string letztes;
            while (pos < fen->size()) {
                while (pos < fen->size() && (*fen)[pos] == ' ') pos++;
                if (pos == fen->size()) break;
                const size_t ende = fen->find(' ', pos);
                letztes = fen->substr(pos, ende == std::string::npos ? std::string::npos : ende - pos);
                felder++;
                pos = ende == std::string::npos ? fen->size() : ende;
            }
            // A FEN ending in "w - - 0 12" has six fields, and numbering starts at 12. With any
            // other count of fields it starts at 1.
            if (felder == 6) {
                int n = 0;
                for (char c : letztes) {
                    // The limit is tested before the digit is added, so n cannot pass 100009 and
                    // the int cannot overflow. A larger number gets the same message as a letter
                    // does.
                    if (!std::isdigit(static_cast<unsigned char>(c)) || n > 10000) {
                        return spiel() + ": bad FEN: the move number must be a number";
                    }
                    n = n * 10 + (c - '0');
                }
                // A move number of 0 is taken as 1.
                nummer = n < 1 ? 1 : n;
            }
        }
        b = sp.start;
        return {};
    }

    std::string zug_lesen() {
        // Kept in a variable because am_zug changes its answer as soon as the move is stored
        // below.
        const farbname_t seite = am_zug();
        // fen_lesen accepts a board without a king, so this can refuse the very first move as well
        // as one after a king was taken.
        if (!hat_koenig(weiss, &b) || !hat_koenig(schwarz, &b)) {
            return zug_name(gekuerzt(t.text)) + ": the game is over, a king is gone";
        }
        zug_t z{-1, 0, 0, 0};
        const char* warum = nullptr;
        switch (san_lesen(t.text, seite, &b, &z)) {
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
        // warum is still null when the move was found. A refused move leaves the board and the
        // list untouched.
        if (warum) return zug_name(gekuerzt(t.text)) + ": " + warum;
        // Applied before it is stored, so the board kept with the move is the one after it.
        anwenden(&b, &z);
        sp.zuege.push_back({nummer, seite, z, b});
        // A full move ends with black's. A game that starts with black to move at 12 stores that
        // move as 12, and white's next is 13.
        if (seite == schwarz) nummer++;
        return {};
    }

    // A move number: "12." before white's move, "12..." before black's.
    std::string nummer_lesen() {
        const std::string text = t.text;
        // The length is tested first because stoi throws on a number too big for an int. The token
        // holds nothing but digits, so stoi has no other reason to throw.
        if (text.size() > 6 || std::stoi(text) != nummer) {
            return zeile() + ": move number " + gekuerzt(text) + " out of turn, the next is " +
                   std::to_string(nummer);
        }
        // The number of dots is not checked: "12", "12." and "12..." are alike to this reader.
        // Move numbers may also be left out, since zuege_lesen takes a move without one.
        lies();
        while (t.art == art_t::punkt) lies();
        return {};
    }

    // A variation in parentheses is passed over, its moves unread.
    std::string variante_ueberspringen() {
        // Entered with t on the opening parenthesis, so the first round makes it 1. For "(a (b)
        // c)" it goes 1, 2, 1, 0, and the last step leaves t behind the closing one. Parentheses
        // inside comments do not count, as they never become tokens.
        int tiefe = 0;
        do {
            if (t.art == art_t::rav_auf) tiefe++;
            if (t.art == art_t::rav_zu) tiefe--;
            // Without this the loop would not end on a variation left open, because ende comes
            // back at each further call.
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
                    // Tested before zug_lesen, which would refuse a result as an unreadable move.
                    if (ist_ergebnis(t.text)) {
                        sp.ergebnis = t.text;
                        // Moves on to the next game's first token, or to ende. A fault met in this
                        // step belongs to the text behind the game, and pgn_lesen reports it after
                        // its loop.
                        lies();
                        return {};
                    }
                    fehler = zug_lesen();
                    // zug_lesen leaves t on the move so that its faults can quote it; the step to
                    // the next token is made here.
                    lies();
                    break;
                case art_t::nag:
                    lies();
                    break;
                case art_t::rav_auf:
                    fehler = variante_ueberspringen();
                    break;
                default:
                    // A new tag before any result lands here, so a game without a result is a
                    // fault and does not run into the next one.
                    return unerwartet();
            }
            if (!fehler.empty()) return fehler;
        }
    }

    std::string lesen() {
        // The order matters: start_lesen looks up the tags, and the moves need the board, side and
        // number it sets.
        std::string fehler = tags_lesen();
        if (fehler.empty()) fehler = start_lesen();
        if (fehler.empty()) fehler = zuege_lesen();
        if (!fehler.empty()) return fehler;
        const std::string* result = tag_wert(sp, "Result");
        // A missing Result tag is accepted, but one that is there has to match the result after
        // the moves exactly.
        if (result && *result != sp.ergebnis) {
            return spiel() + ": ends in " + sp.ergebnis + " but its Result tag says " + *result;
        }
        return {};
    }
};

}  // namespace

// Adds the games to *spiele as they are read, so after a fault the vector holds the games before
// the faulty one. With bis at 0 it reads on to the end; otherwise it stops after that many games
// and does not parse the rest, though the byte check covers the whole text.
std::string pgn_lesen(std::string_view text, int bis, std::vector<pgn_spiel_t>* spiele) {
    std::string fehler = binaer_pruefen(text);
    if (!fehler.empty()) return fehler;
    // Removed before the reader starts, since the mark's bytes belong to no token.
    if (text.substr(0, 3) == "\xef\xbb\xbf") text.remove_prefix(3);  // a UTF-8 mark
    leser_t l;
    l.s = text;
    token_t t = l.naechstes();
    for (int nr = 1; t.art != art_t::ende && (bis == 0 || nr <= bis); nr++) {
        spiel_leser_t g;
        g.l = &l;
        g.nr = nr;
        g.t = t;
        fehler = g.lesen();
        if (!fehler.empty()) return fehler;
        spiele->push_back(g.sp);
        // Hands the token read ahead to the next game; reading a fresh one here would lose that
        // game's first token.
        t = g.t;
    }
    // The loop also stops when ende stands for a fault, so this has to be asked before the text is
    // said to hold no game.
    if (!l.fehler.empty()) return l.fehler;
    if (spiele->empty()) return "no game in it";
    return {};
}
