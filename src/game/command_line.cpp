// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gfx/image.h"
#include "gfx/pad.h"
#include "gfx/scale.h"
#include "gui/assist_marks.h"
#include "gui/flip.h"
#include "kept_settings.h"
#include "pgn_file.h"
#include "sound/sound.h"
#include "start_position.h"

#ifndef GLIMMERWICK_VERSION
// Stands in only when the build defines no version of its own; --version prints whichever of the
// two is in force.
#define GLIMMERWICK_VERSION "unknown"
#endif

// The values below start at null or 0, which means that the switch was not given. The handlers in
// the table write them while the arguments are read from left to right, so when a switch or its
// opposite is repeated the last one holds. data_switch and load_switch point into the argument
// strings themselves and not at copies, so those strings must outlive their use.
const char* data_switch = nullptr;
int remember_switch = 0;
int scale_switch = 0;
int sound_switch = 0;
const char* load_switch = nullptr;
int game_switch = 0;

namespace {

// Ends the process with status 2. Since it never returns, a caller can go on to use the value it
// has just tested without a second null check. `what` begins with the switch's own name, as it
// completes the sentence printed here.
[[noreturn]] void needs(const char* what) {
    std::fprintf(stderr, "The switch %s\n", what);
    std::exit(2);
}

void set_scale(const char* value) {
    // Exactly one digit counts: "3" passes, while "0" and "12" do not. The tests run in this order
    // so that value[1] is read only after value[0] has proved to be a digit, never past the end of
    // an empty string. The form holds only while display_scale_max is a single digit.
    const bool number = value != nullptr && value[0] >= '1' &&
                        value[0] <= '0' + display_scale_max && value[1] == '\0';
    // A missing value is caught before strcmp, which must not be handed null.
    if (!number && (value == nullptr || std::strcmp(value, "auto") != 0)) {
        std::fprintf(stderr, "The switch --scale needs auto or a number from 1 to %d\n",
                     display_scale_max);
        std::exit(2);
    }
    display_scale = number ? value[0] - '0' : scale_auto;
    // Set for "auto" as well as for a number, so either one counts as a scale that was given.
    scale_switch = 1;
}

void set_fen(const char* value) {
    if (value == nullptr || value[0] == '\0') needs("--fen needs a position");
    // An empty answer means that the position was taken; any other text is the reason it was
    // refused and goes into the message.
    const std::string fehler = fen_start_lesen(value);
    if (!fehler.empty()) {
        std::fprintf(stderr, "The switch --fen: %s\n", fehler.c_str());
        std::exit(2);
    }
}

// The pad's buttons for Return, Backspace, Escape and F11, and maybe the d-pad's.
void set_pad_buttons(const char* value) {
    // No test for null comes before this call: when the list is left out, null is what
    // pad_layout_lesen gets, and its false answer leads to the message below.
    if (!pad_layout_lesen(value)) {
        const std::string standard = pad_standard_text();
        std::fprintf(stderr,
                     "The switch --pad-buttons needs four or eight different button numbers "
                     "from 0 to %d or -, such as %s\n",
                     pad_knopf_max, standard.c_str());
        std::exit(2);
    }
    pad_buttons_given = true;
}

void set_game(const char* value) {
    char* ende = nullptr;
    // strtol leaves `ende` on the first character it could not use. "3x" stops at the x and is
    // refused, "3" stops at the terminator and is taken, and an empty value gives 0, which is
    // below 1. A number too large for long comes back as the largest long or, where long is 32
    // bits wide, still exceeds the upper bound.
    const long n = value == nullptr ? 0 : std::strtol(value, &ende, 10);
    if (value == nullptr || *ende != '\0' || n < 1 || n > 1000000000) {
        needs("--game needs a number from 1");
    }
    // The bound of 1000000000 tested above fits a 32-bit int, so the cast loses nothing.
    game_switch = static_cast<int>(n);
}

// A file or a folder: any text but an empty one.
const char* path_value(const char* value, const char* fault) {
    // Returns the same pointer it was given, so a handler can test and store the value in one
    // expression; `fault` is the whole message, switch name included.
    if (value == nullptr || value[0] == '\0') needs(fault);
    return value;
}

// Declared ahead because the two need each other: the --help row of the table calls print_help,
// which prints the table's rows.
void print_help();

// Every switch, once: what the command line reads, what --help prints, and what the manual
// page and the README are checked against (tests/game/switches_test.py).
struct switch_t {
    const char* name;
    const char* short_name;  // or null
    // Also decides how the row is matched: with a name here the switch takes a value, and only the
    // long name is recognised.
    const char* value;       // the value's name, or null for a switch without one
    const char* help;        // lines of help, '\n' between them
    // Gets null for a switch without a value, and also when a needed value is missing, so the
    // handlers of switches with a value must deal with null themselves.
    void (*set)(const char* value);
};

// The help prints the rows in this order. The handlers are lambdas without captures, which convert
// to plain function pointers, so a handler can reach only globals and its argument. Rows of an
// opposed pair such as --assist and --noassist set the same two variables, one for the choice and
// one to record that a choice was made.
constexpr switch_t switches[] = {
    {"--windowed", "-w", nullptr, "play in a window (the default)",
     [](const char*) { fullscreen = 0; }},
    {"--fullscreen", "-f", nullptr,
     "play on the full screen: a 320x240 mode where there is one,\n"
     "otherwise filled at the largest scale, centred, unless a\n"
     "scale is given",
     [](const char*) { fullscreen = 1; }},
    {"--sound", nullptr, nullptr,
     "play with sound: the slide, the explosions, a warning when\n"
     "the king can be blown up, the buttons and the end of a game;\n"
     "the key N mutes and unmutes",
     [](const char*) { sound_wanted = 1, sound_switch = 1; }},
    {"--nosound", "-s", nullptr, "no sound (the default; after --sound it turns sound off)",
     [](const char*) { sound_wanted = 0, sound_switch = 1; }},
    {"--data", nullptr, "DIR", "take the pictures from DIR/gfx, and from nowhere else",
     [](const char* v) { data_switch = path_value(v, "--data needs a folder"); }},
    {"--scale", nullptr, "N",
     "a window N times as wide and high (N from 1 to 9), every\n"
     "pixel an N x N block; a scale too large for the screen is\n"
     "cut to the largest that fits; --scale auto: the largest\n"
     "scale whose window fits the screen. A window resized or\n"
     "maximised shows the largest scale that fits it, centred",
     set_scale},
    {"--pgn", nullptr, "FILE", "append every game that ends to FILE as PGN",
     [](const char* v) { pgn_datei = path_value(v, "--pgn needs a file"); }},
    {"--remember", nullptr, nullptr,
     "keep the settings, the game in progress and every game that\n"
     "ends (below), and begin with what was kept",
     [](const char*) { remember_switch = 1; }},
    {"--pad-buttons", nullptr, "LIST",
     "a pad's buttons for Return, Backspace, Escape and F11 (then,\n"
     "if given, the d-pad's up, down, left and right), by their\n"
     "numbers, - for none (the defaults below)",
     set_pad_buttons},
    {"--assist", nullptr, nullptr,
     "mark the last move and the block its explosion cleared, the\n"
     "selected piece's targets (a dot, a ring for a capture) and,\n"
     "with the pointer or the key cursor on a capture, the squares\n"
     "it would clear and each piece that would die, the own king in\n"
     "red; a press on \"last\" shows the moves",
     [](const char*) { assist = 1, assist_switch = 1; }},
    {"--noassist", nullptr, nullptr, "no marks (the default; after --assist it turns them off)",
     [](const char*) { assist = 0, assist_switch = 1; }},
    {"--flip", nullptr, nullptr, "while you play black, see the board from black's side",
     [](const char*) { flip = 1, flip_switch = 1; }},
    {"--noflip", nullptr, nullptr, "white's side always (the default)",
     [](const char*) { flip = 0, flip_switch = 1; }},
    {"--fen", nullptr, "FEN",
     "\"start\" plays from this position (a whole FEN line, or its\n"
     "placement field with white to move), and \"restart game\"\n"
     "returns to it",
     set_fen},
    {"--load", nullptr, "FILE",
     "open the last game of a PGN file where it stands, with its\n"
     "whole record",
     [](const char* v) { load_switch = path_value(v, "--load needs a file"); }},
    {"--game", nullptr, "N", "with --load: the Nth game of the file, from 1", set_game},
    {"--help", nullptr, nullptr, "print this help and exit",
     [](const char*) {
         // Acts as soon as it is reached: switches after --help are not read, while an unusable
         // value before it has already ended the process with status 2.
         print_help();
         std::exit(0);
     }},
    {"--version", nullptr, nullptr, "print the version and exit",
     [](const char*) {
         std::printf("glimmerwick %s\n", GLIMMERWICK_VERSION);
         std::exit(0);
     }},
};

// The switches' lines of the help: the names in a column of their own, the text beside.
void print_switches() {
    for (const switch_t& s : switches) {
        // snprintf cuts what does not fit. The longest entry at present, "--pad-buttons LIST",
        // takes 18 characters and the terminator.
        char name[32];
        std::snprintf(name, sizeof name, "%s%s%s", s.name, s.value ? " " : "",
                      s.value ? s.value : "");
        // The column is 20 wide: 2 spaces, 4 for the short name with its comma or for blanks, and
        // 14 for the name. The line break below and the continuation lines indent by the same 20,
        // so the three must change together.
        std::printf("  %s%s%-14s", s.short_name ? s.short_name : "  ", s.short_name ? ", " : "  ",
                    name);
        if (std::strlen(name) > 14) std::printf("\n%20s", "");  // too long for the column
        // Each round prints one line of the help text. With a '\n' found, h moves n + 1 to step
        // over it; on the last line it moves n and lands on the terminator, which ends the loop.
        for (const char* h = s.help; *h != '\0';) {
            const char* end = std::strchr(h, '\n');
            const int n = end ? static_cast<int>(end - h) : static_cast<int>(std::strlen(h));
            // The text between two breaks has no terminator of its own, so the precision n limits
            // what is printed. The first line needs no indent, as the name column already fills
            // that space.
            std::printf("%s%.*s\n", h == s.help ? "" : "                    ", n, h);
            h += end ? n + 1 : n;
        }
    }
}

// A pad's part of the keys: its buttons as this copy numbers them by default.
void print_pad_help() {
    std::string names;
    for (const pad_knopf_t& k : pad_knoepfe)
        names += (names.empty() ? "" : ",") + std::string(k.name);
    const std::string standard = pad_standard_text();
    std::printf(
        "A gamepad, or a handheld's d-pad and buttons that SDL sees as a joystick: the\n"
        "d-pad (a hat or four buttons) and the first two axes (a stick) are the arrows\n"
        "and repeat while held. The buttons %s (Return,\n"
        "Backspace, Escape, F11, the d-pad's four) are by default %s:\n"
        "on an Xbox-style pad A, B, back and start. jstest /dev/input/js0 shows a pad's\n"
        "numbers; --pad-buttons changes them.\n",
        names.c_str(), standard.c_str());
}

// The usage, with the folders the pictures are looked for in as this copy sees them.
void print_help() {
    FindDataFolderBesideProgram();
    std::printf(
        "Usage: glimmerwick [OPTION]...\n"
        "A chess variant against the computer where every capture is an explosion.\n"
        "\n");
    print_switches();
    std::printf(
        "\n"
        "The pictures are looked for in the gfx folder of the folder given with --data,\n"
        "else of $GLIMMERWICK_DATA (either one is then the only place), else of the first\n"
        "of these that has them (the sounds in the sfx folder beside it):\n");
    // The folders in the order they are tried, each once.
    const char* folders[path_count + 2];
    // Counts the entries filled so far; at most one each for EXEPATH and SOURCEPATH and path_count
    // from PATH, which is the array's size. Another source of folders needs another place there.
    int n = 0;
    if (EXEPATH[0] != '\0') folders[n++] = EXEPATH.data();
    if (SOURCEPATH[0] != '\0') folders[n++] = SOURCEPATH.data();
    for (int i = 0; i < path_count; i++) folders[n++] = PATH[i].data();
    for (int i = 0; i < n; i++) {
        bool repeated = false;
        // Compares only with earlier entries, so a repeated folder keeps its first place in the
        // order: A, B, A prints A, B.
        for (int j = 0; j < i; j++) repeated |= std::strcmp(folders[i], folders[j]) == 0;
        if (!repeated) std::printf("  %s\n", folders[i]);
    }
    // This text is written by hand and not built from the button table in buttons.cpp, so a letter
    // changed there must be changed here too.
    std::printf(
        "\n"
        "Keys: the arrows move the key cursor over the board and, right of the h-file,\n"
        "the panel's buttons, and repeat while held; Return, keypad Enter and space press\n"
        "where it is as the left button does, Backspace as the right button; Escape puts\n"
        "the cursor on \"main menu\" in a game and on \"exit\" in the menu. F11 switches\n"
        "between the window and the full screen at any time. Every button has a letter:\n"
        "  in the menu  C color, D difficulty up, Shift+D down, T type, R rules,\n"
        "               S start, Q exit\n"
        "  in a game    H hint, B back, C change color, R restart game, M main menu\n"
        "N mutes and unmutes the sound. L shows the game's moves in place of the board\n"
        "(the arrows and the wheel scroll them) and the board again, as a press does;\n"
        "in a finished game or one opened with --load, the arrows there step through\n"
        "its positions.\n"
        "\n");
    print_pad_help();
    std::printf(
        "\n"
        "When a game ends its record is printed on standard output; messages go to\n"
        "standard error.\n"
        "\n"
        "Without a sound device, or with a sound file missing or unusable, the game\n"
        "plays on silently after one line on standard error. SDL_AUDIODRIVER names an\n"
        "audio driver to use.\n"
        "\n"
        "Without --remember nothing is read or written under $HOME. With it, the menu's\n"
        "settings, the scale and the sound are kept in\n"
        "$XDG_CONFIG_HOME/glimmerwick/settings\n"
        "(~/.config/glimmerwick/), the game in progress after every move in\n"
        "$XDG_STATE_HOME/glimmerwick/game (~/.local/state/glimmerwick/), opened again at\n"
        "the next start, and every game that ends is appended to\n"
        "$XDG_DATA_HOME/glimmerwick/games.pgn (~/.local/share/glimmerwick/) unless --pgn\n"
        "names another file. A kept file that cannot be used is moved aside to FILE.bad.\n"
        "One game at a time keeps them: a second one started meanwhile says so and keeps\n"
        "neither its settings nor its game. With --load or --fen the kept game is moved\n"
        "aside to FILE.old, with one line, once the new game is kept.\n"
        "\n"
        "Exit status: 0 after \"exit\" or when the window is closed (or destroyed, which\n"
        "ends the game as a close does); 1 when there is no display or it fails; 2 when\n"
        "a picture is missing or unusable, a switch lacks a usable value, or the file of\n"
        "--load holds no game this game can open.\n");
}

// Whether argv[*i] is the switch name, as "NAME VALUE" or "NAME=VALUE". *value gets the
// value, nullptr when the command line ends after the name or the next argument is another
// switch (a value that starts with "-" is given as NAME=VALUE, but for a list that starts
// with "-,", a pad's first button left out, which no switch does); *i then stands on the
// value.
bool switch_value(char** argv, int* i, const char* name, const char** value) {
    const char* a = argv[*i];
    const size_t n = std::strlen(name);
    // Only a prefix so far. The character after it decides: '=' brings the value along, the
    // terminator leaves it to the next argument, and anything else, as in "--gamer" for --game, is
    // another word.
    if (std::strncmp(a, name, n) != 0) return false;
    // The value may be empty here, as in "--fen=", and may start with "-". *i stays put because
    // the value is in the same argument.
    if (a[n] == '=') {
        *value = a + n + 1;
        return true;
    }
    if (a[n] != '\0') return false;
    *value = argv[*i + 1];
    if (*value != nullptr && (*value)[0] == '-' && (*value)[1] != ',') *value = nullptr;
    // Moves on only when a value was taken. Otherwise the next argument, or the null that ends the
    // list, is still ahead for the caller's loop.
    if (*value != nullptr) ++*i;
    return true;
}

}  // namespace

void ReadCommandLine(char** argv) {
    // An empty list has its closing null at index 0, so starting at 1 would read beyond it.
    if (argv[0] == nullptr) return;
    for (int i = 1; argv[i] != nullptr; i++) {
        const char* a = argv[i];
        const switch_t* found = nullptr;
        const char* value = nullptr;
        for (const switch_t& s : switches) {
            // A row that does not match leaves i and value untouched, so trying the rows in turn
            // is harmless. Without a value the whole argument must be equal, so "--assist=1"
            // matches nothing and is reported as unknown.
            const bool named = s.value ? switch_value(argv, &i, s.name, &value)
                                       : !std::strcmp(a, s.name) ||
                                             (s.short_name && !std::strcmp(a, s.short_name));
            if (named) {
                found = &s;
                break;
            }
        }
        if (found) {
            // Runs before the next argument is looked at, and may end the process.
            found->set(value);
        } else {
            std::fprintf(stderr, "Unknown parameter: \"%s\" \n", a);
        }
    }
}
