// SPDX-License-Identifier: GPL-3.0-or-later
// Finding pictures along the data directories, and loading them in the display format.
#include "gfx/image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/video.h"
#include "gfx_test_util.h"

namespace {

namespace fs = std::filesystem;

const std::array<char, datapath_size> install_dir = {"/usr/local/share/glimmerwick"};

std::string datapath() {
    return DATAPATH.data();
}

class LoadImageTest : public testing::Test {
   protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        init_SDL(0);
        DATAPATH = install_dir;
    }
    ScratchDir dir;
};

TEST_F(LoadImageTest, SearchListStartsAndEndsAtTheInstallDirectory) {
    EXPECT_EQ(datapath(), "/usr/local/share/glimmerwick");
    const std::vector<std::string> want = {"/usr/local/share/glimmerwick", ".", "../",
                                           "Glimmerwick.app/Contents/Resources",
                                           "/usr/local/share/glimmerwick"};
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
};

class DataSearch : public LoadImageTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(DataSearch, SettlesOnTheDirectoryOfTheLastPictureFound) {
    const SearchCase& c = GetParam();
    for (const char* p : c.pictures) write_picture(dir.path() / p, 2, 2);
    dir.enter(c.cwd);
    for (size_t i = 0; i < c.loads.size(); ++i) {
        SDL_Surface* pic = LoadImage(c.loads[i]);
        EXPECT_NE(pic, nullptr);
        EXPECT_EQ(datapath(), c.datapaths[i]) << "after " << c.loads[i];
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
                   {".", "../", "."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadImageTest, MissingPictureExitsWithStatus2NamingTheInstallPath) {
    write_picture("gfx/other.png", 2, 2);
    EXPECT_EXIT(LoadImage("nowhere.png"), testing::ExitedWithCode(2),
                "^Couldn't load /usr/local/share/glimmerwick/gfx/nowhere\\.png: .*\n$");
}

TEST_F(LoadImageTest, UnreadableFileCountsAsMissing) {
    fs::create_directories("gfx");
    {
        FILE* f = fopen("gfx/broken.png", "w");
        fputs("not a picture", f);
        fclose(f);
    }
    EXPECT_EXIT(LoadImage("broken.png"), testing::ExitedWithCode(2),
                "^Couldn't load /usr/local/share/glimmerwick/gfx/broken\\.png: ");
}

}  // namespace
