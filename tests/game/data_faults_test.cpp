// SPDX-License-Identifier: GPL-3.0-or-later
// A data folder with one fault: a picture that is missing, empty, cut short, damaged, of a
// size the screen cannot use, or a font strip without glyphs. Each either ends start-up with
// status 2 and a line naming the picture, as a missing picture does, or starts and draws
// everything without harm.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/message.h"
#include "game/buttons.h"
#include "game/hit_test.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "gfx_test_util.h"
#include "gui/board_view.h"
#include "gui/gui.h"
#include "gui/motion.h"
#include "gui/panel.h"
#include "gui/pictures.h"
#include "gui/startup.h"
#include "gui/thinking.h"
#include "gui/ui_state.h"

namespace {

namespace fs = std::filesystem;

const fs::path gfx = "gfx";

// A font strip with its top row as given: 'm' a marker pixel, anything else not.
void write_strip(const fs::path& file, const std::string& top = "m...m....mm", int h = 5) {
    const int w = static_cast<int>(top.size());
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 40, 40, 40));
    for (int x = 0; x < w; x++) {
        if (top[x] != 'm') continue;
        SDL_Rect px = {static_cast<Sint16>(x), 0, 1, 1};
        SDL_FillRect(s, &px, SDL_MapRGB(s->format, 255, 0, 255));
    }
    ASSERT_TRUE(save_png(s, file)) << file;
    SDL_FreeSurface(s);
}

// The whole data folder, every picture usable: squares of 25x25, screen-sized backgrounds.
void write_good_folder() {
    for (const std::string& f : picture_files()) {
        const bool screen = f == "board.png" || f == "wood.png";
        write_picture(gfx / f, screen ? 320 : 25, screen ? 240 : 25, 10, 20, 31);
    }
    write_strip(gfx / "SmallStone.png");
    write_strip(gfx / "StoneFont.png");
}

void write_empty(const fs::path& file) {
    std::ofstream(file, std::ios::binary | std::ios::trunc);
}

// The first half of a real picture of the game.
void write_truncated_png(const fs::path& file, const char* real) {
    const fs::path from = fs::path(GLIMMERWICK_SOURCE_DIR) / "gfx" / real;
    std::ifstream in(from, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 100u) << from;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
}

// A file of the bytes written in hex.
void write_hex(const fs::path& file, const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void write_pieces(int w, int h) {
    for (const char* p : {"bauer.png", "laeufer.png", "koenig.png", "dame.png", "turm.png",
                          "springer.png", "select.png"})
        write_picture(gfx / p, w, h, 10, 20, 31);
}

// A fault made in the good folder, and for a refused folder the line it ends with: the
// picture named, and the reason after "FILE: " (null for a picture that cannot be read).
struct fault_case {
    const char* name;
    std::function<void()> spoil;
    const char* picture;
    const char* why;
};

// A fault that the game takes in its stride.
struct harmless_case {
    const char* name;
    std::function<void()> spoil;
};

std::string escaped(const std::string& text) {
    std::string e;
    for (char c : text) {
        if (c == '.') e += '\\';
        e += c;
    }
    return e;
}

// The line that ends start-up for a picture that cannot be read: the search names every
// path it tried, the one in the working directory among them, or the picture it found but
// could not convert. (The picture library may have said why on lines before it.)
std::string unreadable(const char* picture) {
    return "Couldn't load (" + escaped(picture) + ": tried [^\n]*)?\\./gfx/" + escaped(picture) +
           "[ :]";
}

// The one line for a picture that was read but cannot be used.
std::string unusable(const char* picture, const char* why) {
    return "^Unusable picture \\./gfx/" + escaped(picture) + ": " + why + "[^\n]*\n$";
}

const fault_case refused[] = {
    {"EmptySquarePicture", [] { write_empty(gfx / "black.png"); }, "black.png", "not a PNG"},
    {"EmptyKing", [] { write_empty(gfx / "koenig.png"); }, "koenig.png", "not a PNG"},
    {"EmptyLastFrame", [] { write_empty(gfx / "anim15.png"); }, "anim15.png", "not a PNG"},
    {"TruncatedBoard", [] { write_truncated_png(gfx / "board.png", "board.png"); }, "board.png",
     nullptr},
    {"TruncatedFont", [] { write_truncated_png(gfx / "StoneFont.png", "StoneFont.png"); },
     "StoneFont.png", nullptr},
    {"TextFileAsPicture", [] { std::ofstream(gfx / "atom.png") << "not a picture\n"; }, "atom.png",
     "not a PNG picture"},
    // Pictures of other formats, which their decoders or the display conversion crash on:
    // a BMP of 5x1 at 8 bits without a palette, one whose header asks for 513 bits a pixel,
    // a GIF of 65535x65535, an XPM of 30000x30000.
    {"BmpWithoutPalette",
     [] {
         write_hex(gfx / "bauer.png", "424d7600ffff00001500000000002800000005000000010000000808");
     },
     "bauer.png", "not a PNG picture"},
    {"BmpOfOddDepth",
     [] {
         write_hex(gfx / "koenig.png",
                   "424d760000000000000023000004a60000000023000004a600000100010200000004");
     },
     "koenig.png", "not a PNG picture"},
    {"HugeGif",
     [] {
         write_hex(gfx / "dame.png", "474946383961ffffffff0000002c00000000ffffffff0002024401003b");
     },
     "dame.png", "not a PNG picture"},
    {"HugeXpm",
     [] {
         std::ofstream(gfx / "turm.png")
             << "/* XPM */\nstatic char *x[] = {\n\"30000 30000 1 1\",\n"
                "\"  c #000000\",\n\" \"};\n";
     },
     "turm.png", "not a PNG picture"},
    {"SquareTooWide", [] { write_picture(gfx / "black.png", square_max_w + 1, 25); }, "black.png",
     "eight squares of 27x25 pixels do not fit the board \\(at most 26x28\\)"},
    {"SquareTooHigh", [] { write_picture(gfx / "black.png", 20, square_max_h + 1); }, "black.png",
     "eight squares of 20x29 pixels do not fit the board"},
    {"ZeroSizeSquare", [] { write_picture(gfx / "black.png", 0, 0); }, "black.png", nullptr},
    {"ZeroWideSquare", [] { write_picture(gfx / "black.png", 0, 5); }, "black.png", nullptr},
    {"ZeroHighPiece", [] { write_picture(gfx / "turm.png", 5, 0); }, "turm.png", nullptr},
    {"SquareHuge", [] { write_picture(gfx / "black.png", 400, 400); }, "black.png",
     "eight squares of 400x400"},
    {"BoardSmall", [] { write_picture(gfx / "board.png", 319, 240); }, "board.png",
     "319x240 pixels, not the screen's 320x240"},
    {"BoardLarge", [] { write_picture(gfx / "board.png", 640, 480); }, "board.png",
     "640x480 pixels"},
    {"BoardOnePixel", [] { write_picture(gfx / "board.png", 1, 1); }, "board.png", "1x1 pixels"},
    {"SmallFontWithoutMarkers", [] { write_strip(gfx / "SmallStone.png", "..........."); },
     "SmallStone.png", "no glyph"},
    {"LargeFontWithoutMarkers", [] { write_strip(gfx / "StoneFont.png", "..........."); },
     "StoneFont.png", "no glyph"},
    {"FontWithOneMarkerRun", [] { write_strip(gfx / "StoneFont.png", "..mmm......"); },
     "StoneFont.png", "no glyph"},
    {"FontOnePixel", [] { write_strip(gfx / "SmallStone.png", ".", 1); }, "SmallStone.png",
     "no glyph"},
    // Larger than any role can use: refused before the pixels are converted.
    {"RulesPageHuge", [] { write_picture(gfx / "wood.png", 1025, 240); }, "wood.png",
     "1025x240 pixels, larger than it can be used \\(at most 1024x1024\\)"},
    {"ButtonHuge", [] { write_picture(gfx / "button.png", 90, 2000); }, "button.png",
     "90x2000 pixels"},
    {"PieceHuge", [] { write_picture(gfx / "dame.png", 1100, 1100); }, "dame.png",
     "1100x1100 pixels"},
    {"FrameHuge", [] { write_picture(gfx / "anim7.png", 1025, 1); }, "anim7.png", "1025x1 pixels"},
    {"EmblemHuge", [] { write_picture(gfx / "atom-rot.png", 1, 1025); }, "atom-rot.png",
     "1x1025 pixels"},
    {"FontStripHuge", [] { write_strip(gfx / "StoneFont.png", std::string(8193, 'm')); },
     "StoneFont.png", "8193x5 pixels, larger than it can be used \\(at most 8192x1024\\)"},
    {"FontStripTooHigh", [] { write_strip(gfx / "SmallStone.png", "m...m....mm", 1025); },
     "SmallStone.png", "11x1025 pixels"},
};

const harmless_case drawn[] = {
    {"LargestSquares", [] { write_picture(gfx / "black.png", square_max_w, square_max_h); }},
    {"OnePixelSquares", [] { write_picture(gfx / "black.png", 1, 1); }},
    {"FlatSquares", [] { write_picture(gfx / "black.png", 26, 2); }},
    {"PiecesLargerThanTheBoard", [] { write_pieces(300, 300); }},
    {"OnePixelPieces", [] { write_pieces(1, 1); }},
    {"ButtonsLargerThanThePanel",
     [] {
         write_picture(gfx / "button.png", 400, 300);
         write_picture(gfx / "button-light.png", 400, 300);
     }},
    {"OnePixelButtons",
     [] {
         write_picture(gfx / "button.png", 1, 1);
         write_picture(gfx / "button-light.png", 1, 1);
     }},
    {"EmblemAndFramesLargerThanTheScreen",
     [] {
         for (const std::string& f : picture_files())
             if (f.rfind("anim", 0) == 0 || f.rfind("atom", 0) == 0)
                 write_picture(gfx / f, 400, 400);
     }},
    {"SmallRulesPage", [] { write_picture(gfx / "wood.png", 10, 10); }},
    {"LargeRulesPage", [] { write_picture(gfx / "wood.png", 700, 500); }},
    {"FontsOneRowHigh",
     [] {
         write_strip(gfx / "SmallStone.png", "m...m....mm", 1);
         write_strip(gfx / "StoneFont.png", "m...m....mm", 1);
     }},
    {"FontWithOnlyTheExclamationMark", [] { write_strip(gfx / "StoneFont.png", "mm..m"); }},
    {"FontMarkersAtTheEdges", [] { write_strip(gfx / "SmallStone.png", "mm.mm"); }},
};

void PrintTo(const fault_case& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(const harmless_case& c, std::ostream* os) {
    *os << c.name;
}

template <typename C>
class DataFolder : public testing::TestWithParam<C> {
   protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        DATAPATH = PATH[0];
        fullscreen = 0;
        write_good_folder();
        this->GetParam().spoil();
    }
    ScratchDir dir;
};

// Everything the game draws and every position the pointer can press, on the pictures
// loaded: menu, rules page, a game with a selection and a message, the two-square redraw,
// every thinking frame, a slide and a capture with its quake and fade.
void draw_everything() {
    open_video32();  // the depth of the real display; the pictures stay as loaded
    newGame();
    knoepfe_einrichten();
    allow_timer = 1;
    for (int modus : {0, 1}) {
        spiel = modus;
        for (int r : {0, 1}) {
            rules = r;
            for (int b = 0; b <= 7; b++) {
                active_button = b;
                brett_anzeigen(1, 1);
            }
        }
    }
    rules = 0;
    selected = 1;
    select_x = 4;
    select_y = 7;
    text_setzen(&message, "you will loose");
    brett_anzeigen(1, 1);
    show_selected_piece(4, 6, 4, 7);
    show_selected_piece(0, 0, 7, 7);
    for (int y = -2; y < 244; y += 3) {
        for (int x = -2; x < 324; x += 3) {
            for (int modus : {0, 1}) {
                spiel = modus;
                knopf_unter(x, y);
            }
            int spalte, reihe;
            if (feld_unter(x, y, &spalte, &reihe) && !auf_brett(spalte, reihe)) std::abort();
            im_brettbereich(x, y);
        }
    }
    for (int i = 0; i < anim_frames + 1; i++) denk_bild();
    const zug_t slide{6, 7, 5, 5};
    zeige_zug(&slide);
    const zug_t capture{3, 7, 3, 1};  // the queen takes the pawn on d7: a blast of nine squares
    zeige_zug(&capture);
    std::exit(0);
}

// A damaged PNG, which the PNG library has its own message about ("bad adaptive filter
// value"): the player sees the game's one line and nothing else.
TEST(DataFolderDamaged, PngLibraryMessagesStayOffStandardError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ScratchDir dir;
    DATAPATH = PATH[0];
    write_good_folder();
    const fs::path from = fs::path(GLIMMERWICK_SOURCE_DIR) / "gfx" / "board.png";
    std::ifstream in(from, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 3000u);
    std::ofstream(gfx / "board.png", std::ios::binary | std::ios::trunc) << bytes.substr(0, 3000);
    EXPECT_EXIT(
        init_gui(), testing::ExitedWithCode(2),
        "^Couldn't load board\\.png: tried [^\n]*\\./gfx/board\\.png \\(not a picture\\)[^\n]*\n$");
}

// Every file of the data folder in turn is missing: start-up ends at it with status 2.
class MissingInTurn : public testing::TestWithParam<std::string> {};

TEST_P(MissingInTurn, EndsStartUpWithStatus2) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ScratchDir dir;
    DATAPATH = PATH[0];
    write_good_folder();
    fs::remove(gfx / GetParam());
    EXPECT_EXIT(init_gui(), testing::ExitedWithCode(2), "^" + unreadable(GetParam().c_str()));
}

std::vector<std::string> every_file() {
    std::vector<std::string> f = picture_files();
    f.push_back("SmallStone.png");
    f.push_back("StoneFont.png");
    return f;
}

INSTANTIATE_TEST_SUITE_P(Files, MissingInTurn, testing::ValuesIn(every_file()), [](const auto& p) {
    std::string name = p.param.substr(0, p.param.find('.'));
    std::erase(name, '-');
    return name;
});

using Refused = DataFolder<fault_case>;
using Drawn = DataFolder<harmless_case>;

TEST_P(Refused, EndsStartUpWithOneLineAndStatus2) {
    const fault_case& c = GetParam();
    const std::string line = c.why ? unusable(c.picture, c.why) : unreadable(c.picture);
    EXPECT_EXIT(init_gui(), testing::ExitedWithCode(2), line);
}

TEST_P(Drawn, StartsAndDrawsEverything) {
    // Standard error holds nothing but the dirty list's overflow notes of a fast fade.
    EXPECT_EXIT((init_gui(), draw_everything()), testing::ExitedWithCode(0),
                "^(Too many blits!\n)*$");
}

const auto case_name = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Pictures, Refused, testing::ValuesIn(refused), case_name);
INSTANTIATE_TEST_SUITE_P(Pictures, Drawn, testing::ValuesIn(drawn), case_name);

}  // namespace
