// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the analysis tool's input: the input is an argument vector, one argument a line
// (a zero byte ends an argument early, as in a real argv). It goes through optionen_lesen
// and, when it parses, the cheap commands run on the position: moves, check, eval, perft to
// depth 2 and search or hint to depth 1. The whole input is also read as one position.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/check.h"
#include "engine/computer.h"
#include "engine/eval.h"
#include "engine/message.h"
#include "engine/movegen.h"
#include "engine/notation/fen.h"
#include "engine/notation/move_text.h"
#include "engine/perft.h"
#include "engine/search.h"
#include "options.h"

namespace {

// Counts the program name too, so at most 63 lines of the input become arguments and the rest is
// dropped.
constexpr int max_args = 64;
// Upper limits for the depth an input may ask for, since the work grows steeply with each ply.
constexpr int max_perft = 2;
constexpr int max_search = 1;

// abort is what the fuzzer takes for a crash, so the failing input is kept and the text names the
// broken rule.
void fail(const char* what) {
    fprintf(stderr, "engine_cli_fuzz: %s\n", what);
    abort();
}

// A move's notation is always eight characters.
void check_notation(const zug_t& zug, farbname_t seite, const brett_t& b) {
    // The filler is no zero byte, so a notation written without its end runs on into it and comes
    // out longer than eight.
    zug_lesbar_t text;
    text.fill('\x7f');
    zuglesbar_func(&zug, seite, &b, &text);
    if (std::string_view(text.data(), strnlen(text.data(), text.size())).size() != 8)
        fail("notation not eight characters");
}

// The sign of a square's value is its colour: -5 times a k of -1 is 5 and counts, an empty square
// gives 0 and counts for neither side.
int pieces(const brett_t& b, farbname_t k) {
    int n = 0;
    for (int p : b) n += p * k > 0;
    return n;
}

void run_moves(const optionen_t& o) {
    zugliste_t zuege;
    const int n = zuege_erzeugen(&o.brett, o.seite, &zuege);
    // The count is tested before zuege[n] is read. The entry after the last move carries von_x -1,
    // so a full list needs room for one more than zug_max_anzahl.
    if (n < 0 || n > zug_max_anzahl || zuege[n].von_x != -1) fail("bad move list");
    for (int i = 0; i < n; i++) {
        const zug_t& z = zuege[i];
        if (!auf_brett(z.von_x, z.von_y) || !auf_brett(z.nach_x, z.nach_y))
            fail("move off the board");
        // Zero means an empty square, a negative product an enemy piece. The squares were tested
        // first because feld turns them into an index.
        if (o.brett[feld(z.von_x, z.von_y)] * o.seite <= 0) fail("move of no own piece");
        if (legal(z.von_x, z.von_y, z.nach_x, z.nach_y, &o.brett) != 1)
            fail("generated move not legal");
        check_notation(z, o.seite, o.brett);
        // A fresh copy for each move, as all of them start from o.brett. A capture may lower a
        // count, but nothing may raise one.
        brett_t kind = o.brett;
        anwenden(&kind, &z);
        if (pieces(kind, weiss) > pieces(o.brett, weiss) ||
            pieces(kind, schwarz) > pieces(o.brett, schwarz))
            fail("a move added a piece");
        int pw, ps;
        punkte(-o.seite, &kind, &pw, &ps);
    }
}

void run_perft(const optionen_t& o) {
    // A negative depth becomes 1 and a large one is cut: 5 gives 2, while 0 stays 0.
    const int tiefe = o.tiefe < 0 ? 1 : std::min(o.tiefe, max_perft);
    const std::uint64_t ganz = perft(&o.brett, o.seite, tiefe);
    // At depth 0 there is no split by moves, and tiefe - 1 would be negative.
    if (!o.divide || tiefe == 0) return;
    zugliste_t zuege;
    const int n = zuege_erzeugen(&o.brett, o.seite, &zuege);
    std::uint64_t summe = 0;
    for (int i = 0; i < n; i++) {
        brett_t kind = o.brett;
        anwenden(&kind, &zuege[i]);
        // The parts must add up to the whole: three moves with 4, 5 and 6 replies make 15 at depth
        // 2.
        summe += perft(&kind, -o.seite, tiefe - 1);
    }
    // A position without both kings is a leaf of its own.
    const bool blatt = !hat_koenig(weiss, &o.brett) || !hat_koenig(schwarz, &o.brett);
    if (!blatt && summe != ganz) fail("perft --divide does not add up");
}

void run_check(const optionen_t& o) {
    // Starts off the board, so a result of 1 that leaves the move unfilled is caught below.
    zug_t zug{-1, 0, 0, 0};
    const int r = im_schach(o.seite, &o.brett, &zug);
    if (r < -1 || r > 1) fail("bad check result");
    if (r == 1) {
        if (!auf_brett(zug.von_x, zug.von_y) || !auf_brett(zug.nach_x, zug.nach_y))
            fail("check capture off the board");
        // The move that gives check is the opponent's, hence the turned side.
        check_notation(zug, -o.seite, o.brett);
    }
}

// Any pair of scores passes; only a crash or a sanitizer's report can fail this command.
void run_eval(const optionen_t& o) {
    int pw, ps;
    punkte(o.seite, &o.brett, &pw, &ps);
}

void run_search(const optionen_t& o, bool hint) {
    computer = hint ? -o.seite : o.seite;
    mensch = -computer;
    // Emptied first, because the global would otherwise still hold the text of an earlier input.
    message[0] = '\0';
    zug_t zug{-1, 0, 0, 0};
    int punkte_int = 0;
    const int tiefe = o.tiefe < 0 ? 1 : std::min(o.tiefe, max_search);
    computer_zug(o.seite, tiefe, &o.brett, &zug, &punkte_int, hint ? 0 : 1);
    // von_x still at -1 means that no move came back, which is accepted.
    if (zug.von_x != -1) {
        if (!auf_brett(zug.von_x, zug.von_y) || !auf_brett(zug.nach_x, zug.nach_y))
            fail("search move off the board");
        check_notation(zug, o.seite, o.brett);
        zugliste_t zuege;
        const int n = zuege_erzeugen(&o.brett, o.seite, &zuege);
        bool erzeugt = false;
        for (int i = 0; i < n; i++) erzeugt = erzeugt || zuege[i] == zug;
        if (!erzeugt) fail("the computer's move is no generated move");
    }
    // Replays the expected line on a copy, each move on the board the one before it left. The
    // squares are tested before anwenden uses them.
    brett_t b = o.brett;
    farbname_t seite = o.seite;
    for (const zug_t& z : zukunft_letzte) {
        if (z.von_x == -1) break;
        if (!auf_brett(z.von_x, z.von_y) || !auf_brett(z.nach_x, z.nach_y))
            fail("line off the board");
        anwenden(&b, &z);
        seite = -seite;
    }
    // strnlen stops at the array's size, so a length equal to it means that no ending zero was
    // found.
    if (std::string_view(message.data(), strnlen(message.data(), message.size())).size() >=
        message.size())
        fail("message not ended");
}

// Reads the whole input as one position; what parses writes back and parses the same.
void read_as_position(std::string_view text) {
    brett_t b{};
    farbname_t seite = weiss;
    bool gegeben = false;
    // fen_lesen returns its fault as text, empty on success. Refusing the input is a normal
    // outcome.
    if (!fen_lesen(text, &b, &seite, &gegeben).empty()) return;
    brett_t wieder{};
    farbname_t seite2 = weiss;
    bool gegeben2 = false;
    // fen_schreiben is given only the board, so reading its text back must not report a side as
    // given.
    if (!fen_lesen(fen_schreiben(&b), &wieder, &seite2, &gegeben2).empty() || wieder != b ||
        gegeben2)
        fail("written position does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    newGame();
    such_threads = 1;  // one thread: exact and reproducible
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The fuzzer's bytes have no ending zero; the copy adds one, and c_str then cuts the position
    // text at the first zero byte.
    const std::string input(reinterpret_cast<const char*>(data), size);
    read_as_position(std::string_view(input.c_str()));

    std::vector<std::string> args{"glimmerwick-engine"};
    size_t start = 0;
    // The <= lets an empty last line count: "eval\n" gives "eval" and an empty argument, and an
    // empty input gives one empty argument.
    while (start <= input.size() && static_cast<int>(args.size()) < max_args) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        args.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so they are taken only after the last push_back,
    // which could have moved them.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    optionen_t o;
    const std::string fehler = optionen_lesen(static_cast<int>(args.size()), argv.data(), &o);
    // A refused command line is fine as long as its fault fits on one line; the options are not
    // used then.
    if (!fehler.empty()) {
        if (fehler.find('\n') != std::string::npos) fail("fault is not one line");
        return 0;
    }
    if (o.hilfe) return 0;
    // The commands multiply by the side and negate it, so it has to be one of the two colours
    // before they run.
    if (o.seite != weiss && o.seite != schwarz) fail("side is no colour");
    if (pieces(o.brett, weiss) > figuren_max_anzahl ||
        pieces(o.brett, schwarz) > figuren_max_anzahl)
        fail("position with more than 16 pieces of one colour");

    if (o.befehl == "moves") run_moves(o);
    if (o.befehl == "perft") run_perft(o);
    if (o.befehl == "check") run_check(o);
    if (o.befehl == "eval") run_eval(o);
    if (o.befehl == "search") run_search(o, false);
    if (o.befehl == "hint") run_search(o, true);
    // bench searches fixed positions deeply: not a cheap command, and not input-driven.
    return 0;
}
