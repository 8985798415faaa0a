// SPDX-License-Identifier: GPL-3.0-or-later
// The kept settings: read back as they were written, the scale given on the command line
// winning, and texts that are no settings refused whole.
#include "game/kept_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/board.h"
#include "gfx/pad.h"
#include "gfx/scale.h"
#include "gui/assist_marks.h"
#include "gui/flip.h"
#include "gui/ui_state.h"
#include "sound/sound.h"

namespace {

void menu_wie(int farbe_mensch, int schwierigkeit, int zufall, int scale) {
    mensch_farbe = farbe_mensch;
    mensch = static_cast<farbname_t>(farbe_mensch);
    computer = -mensch;
    tiefe = schwierigkeit;
    random_position = zufall;
    display_scale = scale;
}

}  // namespace

TEST(KeptSettings, ReadBackTheyAreTheSame) {
    menu_wie(schwarz, 5, 1, 3);
    sound_wanted = 1;
    const std::string text = einstellungen_text();
    EXPECT_EQ(
        text,
        "glimmerwick settings 1\ncolour black\ndifficulty 5\ntype random\nscale 3\nsound on\n");
    menu_wie(weiss, 0, 0, 1);
    sound_wanted = 0;
    bool zufall = false;
    ASSERT_EQ(einstellungen_lesen(text, false, false, &zufall), "");
    EXPECT_EQ(mensch_farbe, schwarz);
    EXPECT_EQ(computer, weiss);
    EXPECT_EQ(tiefe, 5);
    EXPECT_TRUE(zufall);  // shuffled by the caller, once the screen is there
    EXPECT_EQ(display_scale, 3);
    EXPECT_EQ(sound_wanted, 1);
    // A scale or a sound switch on the command line wins.
    display_scale = 2;
    sound_wanted = 0;
    ASSERT_EQ(einstellungen_lesen(text, true, true, &zufall), "");
    EXPECT_EQ(display_scale, 2);
    EXPECT_EQ(sound_wanted, 0);
    // Before the screen is there no scale is known yet, and none is kept.
    display_scale = 0;
    EXPECT_EQ(einstellungen_text().find("scale"), std::string::npos);
    display_scale = 1;
}

TEST(KeptSettings, AFileOfAnEarlierVersionStillReads) {
    // Kept before the scale and the sound were: they stay as they are.
    menu_wie(weiss, 0, 1, 2);
    sound_wanted = 1;
    bool zufall = true;
    ASSERT_EQ(
        einstellungen_lesen("glimmerwick settings 1\ncolour black\ndifficulty 3\ntype standard\n",
                            false, false, &zufall),
        "");
    EXPECT_EQ(mensch_farbe, schwarz);
    EXPECT_EQ(computer, weiss);
    EXPECT_EQ(tiefe, 3);
    EXPECT_FALSE(zufall);
    EXPECT_EQ(display_scale, 2);
    EXPECT_EQ(sound_wanted, 1);
    // A line left out takes the menu's first value.
    ASSERT_EQ(einstellungen_lesen("glimmerwick settings 1\ndifficulty 4\n", false, false, &zufall),
              "");
    EXPECT_EQ(mensch_farbe, weiss);
    EXPECT_EQ(tiefe, 4);
    sound_wanted = 0;
    display_scale = 1;
}

TEST(KeptSettings, ATextThatIsNoSettingsChangesNothing) {
    const struct {
        const char* text;
        const char* fehler;
    } faelle[] = {
        {"", "not a settings file"},
        {"glimmerwick settings 2\ncolour black\n", "newer"},
        {"glimmerwick settings x\n", "not a settings file"},
        {"glimmerwick settings 1\ncolour grey\n", "line 2 is not understood"},
        {"glimmerwick settings 1\ndifficulty 7\n", "line 2 is not understood"},
        {"glimmerwick settings 1\ntype\n", "line 2 is not understood"},
        {"glimmerwick settings 1\ncolour black\nscale 0\n", "line 3 is not understood"},
        {"glimmerwick settings 1\nsound loud\n", "line 2 is not understood"},
        {"glimmerwick settings 1\ncolour black\nvolume 3\n", "line 3 is not understood"},
        {"glimmerwick settings 1\ncolour black\npad-buttons 0,0,6,7\n", "line 3 is not understood"},
        {"glimmerwick settings 1\npad-buttons 3,2,1,0\nsound loud\n", "line 3 is not understood"},
        {"glimmerwick settings 1\npad-buttons\n", "line 2 is not understood"},
    };
    for (const auto& f : faelle) {
        menu_wie(weiss, 1, 0, 1);
        bool zufall = false;
        EXPECT_EQ(einstellungen_lesen(f.text, false, false, &zufall), f.fehler) << f.text;
        EXPECT_EQ(mensch_farbe, weiss) << f.text;
        EXPECT_EQ(tiefe, 1) << f.text;
        EXPECT_EQ(display_scale, 1) << f.text;
        EXPECT_EQ(pad_layout_text(), pad_standard_text()) << f.text;
    }
}

TEST(KeptSettings, APadLayoutOfThePlayersOwnIsKept) {
    menu_wie(weiss, 0, 0, 1);
    sound_wanted = 0;
    const std::string ohne = einstellungen_text();
    EXPECT_EQ(ohne.find("pad"), std::string::npos);  // the standard one is no setting
    ASSERT_TRUE(pad_layout_lesen("1,0,8,9"));
    const std::string text = einstellungen_text();
    EXPECT_EQ(text, ohne + "pad-buttons 1,0,8,9,12,13,14,15\n");
    bool zufall = false;
    ASSERT_TRUE(pad_layout_lesen(pad_standard_text().c_str()));
    ASSERT_EQ(einstellungen_lesen(text, false, false, &zufall), "");
    EXPECT_EQ(pad_layout_text(), "1,0,8,9,12,13,14,15");
    // The switch on the command line wins.
    ASSERT_TRUE(pad_layout_lesen("5,4,3,2"));
    pad_buttons_given = true;
    ASSERT_EQ(einstellungen_lesen(text, false, false, &zufall), "");
    EXPECT_EQ(pad_layout_text(), "5,4,3,2,12,13,14,15");
    pad_buttons_given = false;
    ASSERT_TRUE(pad_layout_lesen(pad_standard_text().c_str()));
}

// --assist and --flip are kept when on, and only then, so that a file written without them
// stays as it was; a switch on the command line wins over what was kept.
TEST(KeptSettings, AssistAndFlipKeptWhenOn) {
    menu_wie(weiss, 0, 0, 1);
    sound_wanted = 0;
    assist = 0;
    flip = 0;
    const std::string ohne = einstellungen_text();
    EXPECT_EQ(ohne.find("assist"), std::string::npos);
    EXPECT_EQ(ohne.find("flip"), std::string::npos);
    assist = 1;
    flip = 1;
    const std::string mit = einstellungen_text();
    EXPECT_EQ(mit, ohne + "assist on\nflip on\n");
    bool zufall = false;
    assist = 0;
    flip = 0;
    ASSERT_EQ(einstellungen_lesen(mit, false, false, &zufall), "");
    EXPECT_EQ(assist, 1);
    EXPECT_EQ(flip, 1);
    // Read from a file without them, they are off again.
    ASSERT_EQ(einstellungen_lesen(ohne, false, false, &zufall), "");
    EXPECT_EQ(assist, 0);
    EXPECT_EQ(flip, 0);
    // --noassist (or --assist) given wins; --flip not given takes the kept one.
    assist_switch = 1;
    ASSERT_EQ(einstellungen_lesen(mit, false, false, &zufall), "");
    EXPECT_EQ(assist, 0);
    EXPECT_EQ(flip, 1);
    assist_switch = 0;
    EXPECT_EQ(einstellungen_lesen("glimmerwick settings 1\nassist yes\n", false, false, &zufall),
              "line 2 is not understood");
    EXPECT_EQ(einstellungen_lesen("glimmerwick settings 1\nflip\n", false, false, &zufall),
              "line 2 is not understood");
    flip = 0;
}

// A lock that cannot be taken for a fault of its own (a folder in its place) is said in one
// line, and the files are kept without it; a state folder that cannot be made says nothing
// yet, as the game in progress says so when it is first kept. Each start in a child of its
// own, as the lock and the kept files are the process's for good.
TEST(KeptSettings, ALockThatCannotBeTakenIsSaid) {
    char vorlage[] = "/tmp/lock-XXXXXX";
    const std::string o = mkdtemp(vorlage);
    // What the start said on standard error; "kept" after it when it keeps the files.
    const auto einrichten = [&](const std::string& state) {
        const std::string gesagt = o + "/said";
        const pid_t kind = fork();
        if (kind == 0) {
            if (!std::freopen(gesagt.c_str(), "w", stderr)) _exit(3);
            setenv("XDG_CONFIG_HOME", (o + "/config").c_str(), 1);
            setenv("XDG_STATE_HOME", state.c_str(), 1);
            setenv("XDG_DATA_HOME", (o + "/data").c_str(), 1);
            merken_einrichten(false, false);
            std::fprintf(stderr, "%s", einstellungen_datei.empty() ? "" : "kept");
            std::fflush(stderr);
            _exit(0);
        }
        int status = 0;
        waitpid(kind, &status, 0);
        std::ifstream f(gesagt);
        std::stringstream s;
        s << f.rdbuf();
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? s.str() : "status";
    };
    ASSERT_EQ(mkdir((o + "/state").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((o + "/state/glimmerwick").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((o + "/state/glimmerwick/lock").c_str(), 0700), 0);
    EXPECT_EQ(einrichten(o + "/state"), "glimmerwick: cannot take the lock " + o +
                                            "/state/glimmerwick/lock: Is a directory; keeping "
                                            "the files without it\nkept");
    std::ofstream(o + "/file") << "";
    EXPECT_EQ(einrichten(o + "/file/state"), "kept");
    std::system(("rm -rf '" + o + "'").c_str());
}
