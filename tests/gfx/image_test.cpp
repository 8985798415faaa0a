// SPDX-License-Identifier: GPL-3.0-or-later
// Finding pictures along the data directories, and loading them in the display format.
#include "gfx/image.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "gfx/video.h"
#include "gfx_test_util.h"

namespace {

namespace fs = std::filesystem;

std::string datapath() {
    return DATAPATH.data();
}

// A text as a regular expression that matches it literally.
std::string literal(const std::string& text) {
    std::string e;
    for (char c : text) {
        if (std::string(".()[]*+?\\").find(c) != std::string::npos) e += '\\';
        e += c;
    }
    return e;
}

class LoadImageTest : public testing::Test {
   protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        init_SDL(0);
        DATAPATH = PATH[0];
        USERPATH.fill('\0');
        EXEPATH.fill('\0');
        SOURCEPATH.fill('\0');
    }
    void TearDown() override {
        USERPATH.fill('\0');
        EXEPATH.fill('\0');
        SOURCEPATH.fill('\0');
    }
    ScratchDir dir;
};

TEST_F(LoadImageTest, SearchListStartsAndEndsAtTheInstallDirectory) {
    EXPECT_EQ(datapath(), GLIMMERWICK_DATADIR);
    const std::vector<std::string> want = {
        GLIMMERWICK_DATADIR, ".", "../", "Glimmerwick.app/Contents/Resources", GLIMMERWICK_DATADIR};
    for (int i = 0; i < path_count; ++i) EXPECT_EQ(std::string(PATH[i].data()), want[i]);
}

TEST_F(LoadImageTest, ReturnsThePictureIn32BitsWithAlpha) {
    write_picture("gfx/pic.png", 7, 5, 10, 20, 30);
    SDL_Surface* pic = LoadImage("pic.png");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->w, 7);
    EXPECT_EQ(pic->h, 5);
    EXPECT_EQ(pic->format->BitsPerPixel, 32);
    EXPECT_NE(pic->format->Amask, 0u);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel32(pic, 6, 4), pic->format, &r, &g, &b, &a);
    EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{10, 20, 30, 255}));
    SDL_FreeSurface(pic);
}

// Where the pictures lie, relative to the scratch directory, the directory the test
// starts in, the pictures loaded one after the other, and DATAPATH after each.
struct SearchCase {
    const char* name;
    std::vector<const char*> pictures;  // paths of picture files to make
    const char* cwd;
    std::vector<const char*> loads;
    std::vector<const char*> datapaths;
    const char* exepath = "";  // the install's folder beside the program, under the scratch one
};

class DataSearch : public LoadImageTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(DataSearch, SettlesOnTheDirectoryOfTheLastPictureFound) {
    const SearchCase& c = GetParam();
    for (const char* p : c.pictures) write_picture(dir.path() / p, 2, 2);
    if (c.exepath[0] != '\0') {
        const std::string beside = (dir.path() / c.exepath).string();
        std::snprintf(EXEPATH.data(), EXEPATH.size(), "%s", beside.c_str());
    }
    dir.enter(c.cwd);
    for (size_t i = 0; i < c.loads.size(); ++i) {
        SDL_Surface* pic = LoadImage(c.loads[i]);
        EXPECT_NE(pic, nullptr);
        std::string want = c.datapaths[i];
        if (want == "EXEPATH") want = EXEPATH.data();
        EXPECT_EQ(datapath(), want) << "after " << c.loads[i];
        SDL_FreeSurface(pic);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataSearch,
    testing::Values(
        SearchCase{
            "WorkingDirectory", {"gfx/a.png", "gfx/b.png"}, ".", {"a.png", "b.png"}, {".", "."}},
        SearchCase{"ParentDirectory", {"gfx/a.png"}, "sub", {"a.png"}, {"../"}},
        SearchCase{"AppBundle",
                   {"Glimmerwick.app/Contents/Resources/gfx/a.png"},
                   ".",
                   {"a.png"},
                   {"Glimmerwick.app/Contents/Resources"}},
        // "." is tried before "../"; a picture missing beside the last one restarts the list
        SearchCase{"MovesAlongAndBack",
                   {"sub/gfx/a.png", "gfx/b.png"},
                   "sub",
                   {"a.png", "b.png", "a.png"},
                   {".", "../", "."}},
        // the install's own folder comes before the fixed list, and the list follows it
        SearchCase{"InstallBesideTheProgramFirst",
                   {"inst/share/gfx/a.png", "inst/share/gfx/c.png", "gfx/a.png", "gfx/b.png"},
                   ".",
                   {"a.png", "b.png", "c.png"},
                   {"EXEPATH", ".", "EXEPATH"},
                   "inst/share"}),
    [](const auto& p) { return std::string(p.param.name); });

// The one line for a picture found nowhere names every folder tried, each once, and why,
// with no doubled slash where a folder ends in one.
TEST_F(LoadImageTest, MissingPictureNamesEveryPathTriedAndWhy) {
    write_picture("gfx/other.png", 2, 2);
    fs::create_directories("../gfx/nowhere.png");
    const std::string install = std::string(GLIMMERWICK_DATADIR) + "/gfx/nowhere.png (missing)";
    EXPECT_EXIT(LoadImage("nowhere.png"), testing::ExitedWithCode(2),
                "^" +
                    literal("Couldn't load nowhere.png: tried " + install +
                            ", ./gfx/nowhere.png (missing), ../gfx/nowhere.png (not a regular "
                            "file), Glimmerwick.app/Contents/Resources/gfx/nowhere.png (missing)") +
                    "\n$");
}

// Files that are not pictures, or not files at all: each is passed over with its reason,
// and nothing that could block (a FIFO, a device) is opened for reading.
struct NotAPicture {
    const char* name;
    std::function<void()> make;  // makes gfx/x.png in the working directory
    const char* why;
};

class NotLoaded : public LoadImageTest, public testing::WithParamInterface<NotAPicture> {};

TEST_P(NotLoaded, IsPassedOverWithItsReason) {
    fs::create_directories("gfx");
    GetParam().make();
    DATAPATH = {"."};
    EXPECT_EXIT(LoadImage("x.png"), testing::ExitedWithCode(2),
                literal(std::string("./gfx/x.png (") + GetParam().why + ")"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotLoaded,
    testing::Values(
        NotAPicture{"CutOffPng",
                    [] {
                        static const char head[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1";
                        std::ofstream("gfx/x.png").write(head, sizeof head - 1);
                    },
                    "not a picture"},
        NotAPicture{"Fifo", [] { ASSERT_EQ(mkfifo("gfx/x.png", 0600), 0); }, "not a regular file"},
        NotAPicture{"Directory", [] { fs::create_directory("gfx/x.png"); }, "not a regular file"},
        NotAPicture{"Device", [] { fs::create_symlink("/dev/zero", "gfx/x.png"); },
                    "not a regular file"},
        NotAPicture{"DanglingLink", [] { fs::create_symlink("gone.png", "gfx/x.png"); },
                    "missing"}),
    [](const auto& p) { return std::string(p.param.name); });

// A file that is not a PNG is refused where it is found, with one line, though a later
// folder has the picture: every picture the game ships is a PNG, and the other formats'
// decoders are not to be reached.
class NotPng : public LoadImageTest, public testing::WithParamInterface<NotAPicture> {};

TEST_P(NotPng, IsRefusedWithOneLine) {
    dir.enter("work");  // the later folder, "../", inside the scratch folder
    fs::create_directories("gfx");
    GetParam().make();
    write_picture("../gfx/x.png", 2, 2);
    DATAPATH = {"."};
    EXPECT_EXIT(
        LoadImage("x.png"), testing::ExitedWithCode(2),
        "^" + literal(std::string("Unusable picture ./gfx/x.png: ") + GetParam().why) + "\n$");
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotPng,
    testing::Values(NotAPicture{"Text", [] { std::ofstream("gfx/x.png") << "not a picture"; },
                                "not a PNG picture"},
                    NotAPicture{"Empty", [] { std::ofstream("gfx/x.png"); }, "not a PNG picture"},
                    NotAPicture{"Bmp",
                                [] {
                                    SDL_Surface* s = make_argb(2, 2);
                                    ASSERT_EQ(SDL_SaveBMP(s, "gfx/x.png"), 0);
                                    SDL_FreeSurface(s);
                                },
                                "not a PNG picture"}),
    [](const auto& p) { return std::string(p.param.name); });

// Root reads every file, so as root the search runs as the user nobody.
TEST_F(LoadImageTest, UnreadablePictureSaysSo) {
    write_picture("gfx/x.png", 2, 2);
    fs::permissions(dir.path(),
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions("gfx", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions("gfx/x.png", fs::perms::none);
    DATAPATH = {"."};
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) std::abort();
            LoadImage("x.png");
        },
        testing::ExitedWithCode(2), literal("./gfx/x.png (unreadable)"));
}

// A folder the user named is the only one looked in: a picture missing there ends the
// process even when the fixed list has it.
TEST_F(LoadImageTest, NamedFolderIsTheOnlyOne) {
    write_picture("named/gfx/a.png", 2, 2);
    write_picture("gfx/a.png", 2, 2);
    write_picture("gfx/b.png", 2, 2);
    USERPATH = {"named"};
    USERPATH_FROM = "--data";
    DATAPATH = USERPATH;
    SDL_FreeSurface(LoadImage("a.png"));
    EXPECT_EQ(datapath(), "named");
    EXPECT_EXIT(LoadImage("b.png"), testing::ExitedWithCode(2),
                "^" +
                    literal("Couldn't load b.png from the folder given by --data: "
                            "named/gfx/b.png (missing)") +
                    "\n$");
}

// A named folder with a line break or an escape in its name: the path is shown quoted and escaped,
// so that the message stays one line and sends nothing to the terminal; plain names unquoted.
TEST_F(LoadImageTest, NamedFolderWithControlBytesIsQuoted) {
    const struct {
        const char* folder;
        const char* shown;
    } cases[] = {{"two\nlines", "\"two\\nlines/gfx/b.png\" (missing)"},
                 {"esc\x1b[2Jape", "\"esc\\x1b[2Jape/gfx/b.png\" (missing)"},
                 {"plain \"q\" d\xc3\xa9j\xc3\xa0",
                  "\"plain \\\"q\\\" d\xc3\xa9j\xc3\xa0/gfx/b.png\" (missing)"},
                 {"d\xc3\xa9j\xc3\xa0 vu", "d\xc3\xa9j\xc3\xa0 vu/gfx/b.png (missing)"}};
    for (const auto& c : cases) {
        USERPATH.fill('\0');
        std::strcpy(USERPATH.data(), c.folder);
        USERPATH_FROM = "--data";
        DATAPATH = USERPATH;
        EXPECT_EXIT(
            LoadImage("b.png"), testing::ExitedWithCode(2),
            "^" +
                literal(std::string("Couldn't load b.png from the folder given by --data: ") +
                        c.shown) +
                "\n$")
            << c.folder;
    }
}

// A picture larger than its role can use is refused before it is converted; a PNG that
// says so in its header is not even decoded.
TEST_F(LoadImageTest, PicturesLargerThanTheirBoundAreRefused) {
    write_picture("gfx/wide.png", picture_max + 1, 2);
    write_picture("gfx/strip.png", picture_max + 1, 2);
    {
        std::ofstream png("gfx/huge.png", std::ios::binary);
        const unsigned char head[] = {0x89, 'P', 'N',  'G',  '\r', '\n', 0x1a, '\n',
                                      0,    0,   0,    13,   'I',  'H',  'D',  'R',
                                      0,    0,   0x27, 0x10, 0,    0,    0x27, 0x10};
        png.write(reinterpret_cast<const char*>(head), sizeof head);
    }
    DATAPATH = {"."};
    EXPECT_EXIT(LoadImage("wide.png"), testing::ExitedWithCode(2),
                "^" +
                    literal("Unusable picture ./gfx/wide.png: 1025x2 pixels, larger than it can be "
                            "used (at most 1024x1024)") +
                    "\n$");
    EXPECT_EXIT(LoadImage("huge.png"), testing::ExitedWithCode(2),
                "^" + literal("Unusable picture ./gfx/huge.png: 10000x10000 pixels") + ".*\n$");
    SDL_Surface* strip = LoadImage("strip.png", font_strip_max_w);
    EXPECT_EQ(strip->w, picture_max + 1);
    SDL_FreeSurface(strip);
}

// Where the folders come from: the switch before the environment, the environment before
// the install beside the program, which is the program's folder and the install layout.
class DataFolders : public testing::Test {
   protected:
    void TearDown() override {
        unsetenv("GLIMMERWICK_DATA");
        USERPATH.fill('\0');
        EXEPATH.fill('\0');
        SOURCEPATH.fill('\0');
        DATAPATH = PATH[0];
    }
};

TEST_F(DataFolders, SwitchBeforeEnvironment) {
    setenv("GLIMMERWICK_DATA", "/from/env", 1);
    FindDataFolders("/from/switch");
    EXPECT_STREQ(USERPATH.data(), "/from/switch");
    EXPECT_STREQ(USERPATH_FROM, "--data");
    EXPECT_EQ(datapath(), "/from/switch");
    FindDataFolders(nullptr);
    EXPECT_STREQ(USERPATH.data(), "/from/env");
    EXPECT_STREQ(USERPATH_FROM, "GLIMMERWICK_DATA");
    EXPECT_EQ(datapath(), "/from/env");
}

TEST_F(DataFolders, OtherwiseTheInstallBesideTheProgram) {
    setenv("GLIMMERWICK_DATA", "", 1);  // empty: as if not set
    FindDataFolders(nullptr);
    EXPECT_STREQ(USERPATH.data(), "");
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const fs::path want = (program.parent_path() / GLIMMERWICK_DATA_FROM_BIN).lexically_normal();
    EXPECT_EQ(std::string(EXEPATH.data()), want.string());
    EXPECT_EQ(datapath(), want.string());
}

// This test program runs from its build folder: the source tree is looked in after the
// install beside it (an installed program never looks there; the command-line test shows it).
TEST_F(DataFolders, AProgramInItsBuildFolderLooksInTheSourceTree) {
    FindDataFolders(nullptr);
    EXPECT_STREQ(SOURCEPATH.data(), GLIMMERWICK_SOURCE_TREE);
    FindDataFolders("/from/switch");
    EXPECT_STREQ(SOURCEPATH.data(), "") << "a folder named by the user is the only one";
}

TEST_F(DataFolders, NamedFolderTooLongEndsWithStatus2) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string longer(datapath_size, 'd');
    EXPECT_EXIT(FindDataFolders(longer.c_str()), testing::ExitedWithCode(2),
                "^The data folder given by --data is too long\n$");
}

}  // namespace
