// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include <charconv>
#include <string_view>

#include "engine/board.h"
#include "engine/notation/fen.h"
#include "engine/notation/quote.h"

// The ranges written here are typed by hand, and optionen_lesen below checks against numbers of
// its own (0 to 7 for the depth, 1 to 256 for the threads), so a limit changed in one place must
// be changed in the other too.
const char* benutzung() {
    return "usage: glimmerwick-engine COMMAND [--fen PLACEMENT] [--side w|b] [options]\n"
           "\n"
           "Positions are the piece-placement field of FEN, rank 8 first (uppercase white\n"
           "PNBRQK, lowercase black, digits for empty squares); a whole FEN line is accepted,\n"
           "its second field giving the side to move. Without --fen: the start position.\n"
           "\n"
           "commands:\n"
           "  moves                 every generated move in search order, with its static score\n"
           "  perft --depth D       leaves of the move tree D plies deep (0..7); --divide per "
           "move\n"
           "  check                 can the side given have its king blown up by one capture?\n"
           "  eval                  the evaluation's totals: white black\n"
           "  search --depth D      the computer's move for the side to move (D 0..7)\n"
           "  hint --depth D        the hint for the human playing the side to move (D 0..7)\n"
           "  bench                 searches fixed positions; prints the node signature\n"
           "  replay --pgn FILE     replays the games of a PGN file, each move checked: a line\n"
           "                        per move with its number, its SAN and the FEN placement\n"
           "                        after it; every game under a line \"game N\", or just game\n"
           "                        N with --game N\n"
           "\n"
           "options:\n"
           "  --fen PLACEMENT       the position\n"
           "  --side w|b            the side to move (default w)\n"
           "  --depth D             search or perft depth\n"
           "  --divide              perft: one line per root move\n"
           "  --threads N           search and perft threads (1..256)\n"
           "  --pgn FILE            replay: the file to read\n"
           "  --game N              replay: only the Nth game of the file (from 1)\n"
           "  --help                this text\n"
           "  --version             the program's name and version\n"
           "\n"
           "Exit status: 0 on success, 2 for bad input (one line on standard error), 1 when\n"
           "bench's threads answer other than one thread.\n";
}

namespace {

// Parses a whole decimal number in [lo, hi].
bool zahl_lesen(std::string_view s, int lo, int hi, int* wert) {
    int v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole text: "7x" stops from_chars before the end and is refused, as
    // are an empty text, a leading blank or plus sign, and a value too big for an int. On failure
    // *wert keeps what it had.
    if (ec != std::errc{} || p != s.data() + s.size() || v < lo || v > hi) return false;
    *wert = v;
    return true;
}

}  // namespace

// Returns an empty string when the arguments are good, otherwise the text of the first fault,
// which main prints after the program's name before it exits with 2. After a fault *o may be half
// filled.
std::string optionen_lesen(int argc, char** argv, optionen_t* o) {
    o->brett = brett_start;
    // The side from --side and the one from the FEN are kept apart until all arguments are read,
    // so their order on the command line does not matter.
    bool seite_gegeben = false;
    farbname_t fen_seite = weiss;
    bool fen_seite_gegeben = false;
    for (int i = 1; i < argc; i++) {
        const std::string_view a = argv[i];
        const bool hat_wert = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            o->hilfe = true;
        } else if (a == "--version") {
            o->version = true;
        } else if (a == "--divide") {
            o->divide = true;
        } else if (a == "--fen" || a == "--side" || a == "--depth" || a == "--threads" ||
                   a == "--pgn" || a == "--game") {
            if (!hat_wert) return std::string(a) + " needs a value";
            // Stepping i here keeps the value from being read as an argument of its own. Whatever
            // follows is taken as the value, even an option: "--depth --divide" fails as a bad
            // number.
            const std::string_view w = argv[++i];
            if (a == "--fen") {
                std::string fehler = fen_lesen(w, &o->brett, &fen_seite, &fen_seite_gegeben);
                if (!fehler.empty()) return "bad position: " + fehler;
            } else if (a == "--side") {
                if (w != "w" && w != "b") return "--side must be w or b";
                o->seite = w == "w" ? weiss : schwarz;
                seite_gegeben = true;
            } else if (a == "--depth") {
                if (!zahl_lesen(w, 0, 7, &o->tiefe)) return "--depth must be a number from 0 to 7";
            } else if (a == "--pgn") {
                if (w.empty()) return "--pgn needs the name of a file";
                o->pgn = w;
            } else if (a == "--game") {
                if (!zahl_lesen(w, 1, 1000000, &o->spiel)) {
                    return "--game must be a number from 1 to 1000000";
                }
            } else if (!zahl_lesen(w, 1, 256, &o->threads)) {
                return "--threads must be a number from 1 to 256";
            }
        } else if (!a.empty() && a[0] == '-') {
            return "unknown option: " + zitiert(a);
        } else if (o->befehl.empty()) {
            // A name added here needs a branch in main as well, because main runs bench for a
            // command it does not compare.
            static constexpr std::string_view befehle[] = {"moves",  "perft", "check", "eval",
                                                           "search", "hint",  "bench", "replay"};
            bool bekannt = false;
            for (auto b : befehle) bekannt = bekannt || a == b;
            if (!bekannt) return "unknown command: " + zitiert(a);
            o->befehl = a;
        } else {
            return "unexpected argument: " + zitiert(a);
        }
    }
    // An explicit --side wins over the side in the FEN: with "--side b" and a FEN saying w, black
    // is to move.
    if (!seite_gegeben && fen_seite_gegeben) o->seite = fen_seite;
    // Help and version need no command, so they leave before the checks below. A fault found in
    // the loop still comes first: "--help --foo" reports the unknown option.
    if (o->hilfe || o->version) return {};
    if (o->befehl.empty()) return "no command given (try --help)";
    const bool braucht_tiefe = o->befehl == "perft" || o->befehl == "search" || o->befehl == "hint";
    // A negative depth means none was given, since zahl_lesen lets none below 0 through. bench is
    // left out because it falls back on bench_tiefe.
    if (braucht_tiefe && o->tiefe < 0) return o->befehl + " needs --depth";
    if (o->befehl == "replay" && o->pgn.empty()) return "replay needs --pgn FILE";
    return {};
}
