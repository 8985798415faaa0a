// SPDX-License-Identifier: GPL-3.0-or-later
// The kept files: written whole or not at all, read back, moved aside when unusable; the
// game in progress as its file holds it.
#include "game/kept_files.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/notation/pgn.h"
#include "fake_gui.h"
#include "game/kept_game.h"
#include "game/open_game.h"
#include "game/pgn_file.h"
#include "game/turn_loop.h"
#include "gui/ui_state.h"

namespace {

// A scratch folder, removed with what is in it.
struct ordner_t {
    std::string pfad;
    ordner_t() {
        // An array and not a pointer to a literal, because mkdtemp writes the folder's real name
        // over the X's.
        char vorlage[] = "/tmp/kept-XXXXXX";
        pfad = mkdtemp(vorlage);
    }
    ~ordner_t() { std::system(("rm -rf '" + pfad + "'").c_str()); }
    std::string operator/(const std::string& name) const { return pfad + "/" + name; }
};

std::string inhalt(const std::string& pfad) {
    std::ifstream f(pfad);
    std::stringstream s;
    // A missing file gives an empty string, so comparing with a text that is not empty also shows
    // that the file is there.
    s << f.rdbuf();
    return s.str();
}

void schreiben(const std::string& pfad, const std::string& text) {
    std::ofstream(pfad) << text;
}

bool da(const std::string& pfad) {
    struct stat st {};
    // lstat does not follow links, so even a link that leads nowhere counts as there.
    return lstat(pfad.c_str(), &st) == 0;
}

// Replaces pfad in a child whose files may grow to grenze bytes; with SIGXFSZ's default the
// child is killed in the middle of the write, as a power cut or a kill would stop it.
int im_kind_ersetzen(const std::string& pfad, const std::string& text, rlim_t grenze, bool toeten) {
    // The size limit and the signal setting belong to the process; in a child they cannot touch
    // the tests that follow.
    const pid_t kind = fork();
    if (kind == 0) {
        // Past the limit the default action kills the child inside write(); with the signal
        // ignored, write() fails with EFBIG and datei_ersetzen gets to handle the error.
        signal(SIGXFSZ, toeten ? SIG_DFL : SIG_IGN);
        const rlimit r{grenze, grenze};
        setrlimit(RLIMIT_FSIZE, &r);
        std::string warum;
        // _exit skips the exit handlers and the stdio buffers copied from the parent, which would
        // otherwise run or be printed twice.
        _exit(datei_ersetzen(pfad, text, &warum) ? 0 : 1);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    // The raw wait status, to be taken apart with WIFEXITED, WIFSIGNALED and their kin.
    return status;
}

// The names in a folder, sorted.
std::vector<std::string> namen(const std::string& ordner) {
    std::vector<std::string> n;
    DIR* d = opendir(ordner.c_str());
    while (const dirent* e = d ? readdir(d) : nullptr) {
        if (e->d_name[0] != '.') n.emplace_back(e->d_name);
    }
    if (d) closedir(d);
    std::sort(n.begin(), n.end());
    return n;
}

const std::string alt = "the old state, whole\n";
// Far longer than the 4096 bytes the child may write, so the write is sure to be cut off; alt,
// with 21 bytes, would fit.
const std::string neu(100000, 'n');

}  // namespace

TEST(KeptFiles, AReplacementIsWholeAndLeavesNoTemporaryFile) {
    ordner_t o;
    const std::string pfad = o / "a/b/state";  // folders made as needed
    std::string warum;
    ASSERT_TRUE(datei_ersetzen(pfad, alt, &warum)) << warum;
    ASSERT_TRUE(datei_ersetzen(pfad, neu, &warum)) << warum;
    EXPECT_EQ(inhalt(pfad), neu);
    EXPECT_EQ(namen(o / "a/b"), std::vector<std::string>{"state"});
    struct stat st {};
    ASSERT_EQ(stat((o / "a").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);  // only the user's
}

TEST(KeptFiles, AWriteEndedInTheMiddleOrAFullDiskLeavesTheOldFile) {
    ordner_t o;
    const std::string pfad = o / "state";
    std::string warum;
    ASSERT_TRUE(datei_ersetzen(pfad, alt, &warum));
    const int getoetet = im_kind_ersetzen(pfad, neu, 4096, true);
    ASSERT_TRUE(WIFSIGNALED(getoetet) && WTERMSIG(getoetet) == SIGXFSZ) << getoetet;
    EXPECT_EQ(inhalt(pfad), alt);
    // No room (EFBIG stands for a full disk): refused, the old file and nothing else there.
    const int voll = im_kind_ersetzen(pfad, neu, 4096, false);
    EXPECT_TRUE(WIFEXITED(voll) && WEXITSTATUS(voll) == 1) << voll;
    EXPECT_EQ(inhalt(pfad), alt);
    EXPECT_EQ(namen(o.pfad).size(), 2u);  // the old file and what the killed write left
    EXPECT_TRUE(da(pfad));
    // The next write, with room, replaces what a killed one left.
    ASSERT_TRUE(datei_ersetzen(pfad, neu, &warum)) << warum;
    EXPECT_EQ(inhalt(pfad), neu);
}

TEST(KeptFiles, TheTemporaryFileIsNeverOneThatIsThere) {
    // Another writer's file of the old fixed name, here a second name of an unrelated file:
    // neither is written into.
    ordner_t o;
    const std::string pfad = o / "game";
    schreiben(o / "other", alt);
    ASSERT_EQ(link((o / "other").c_str(), (pfad + ".new").c_str()), 0);
    std::string warum;
    ASSERT_TRUE(datei_ersetzen(pfad, neu, &warum)) << warum;
    EXPECT_EQ(inhalt(pfad), neu);
    EXPECT_EQ(inhalt(o / "other"), alt);
    EXPECT_EQ(namen(o.pfad), (std::vector<std::string>{"game", "game.new", "other"}));
}

TEST(KeptFiles, WhatCutOffWritesLeftIsRemovedAndNothingElse) {
    ordner_t o;
    const std::string pfad = o / "game";
    for (const char* n : {"game", "game.new", "game.new-Ab12Cd", "game.new-abc12", "game.newer",
                          "game.new-Ab12Cd7", "settings.new", "game.bad"}) {
        schreiben(o / n, "x");
    }
    ASSERT_EQ(mkdir((o / "game.new-zzzzzz").c_str(), 0700), 0);
    ASSERT_EQ(symlink("game", (o / "game.new-Link00").c_str()), 0);
    reste_entfernen(pfad);
    EXPECT_EQ(namen(o.pfad),
              (std::vector<std::string>{"game", "game.bad", "game.new-Ab12Cd7", "game.new-Link00",
                                        "game.new-abc12", "game.new-zzzzzz", "game.newer",
                                        "settings.new"}));
    reste_entfernen(o / "none/game");  // no folder: nothing to do
}

TEST(KeptFiles, OneProcessAtATimeHoldsTheLockUntilItEnds) {
    ordner_t o;
    const std::string sperre = o / "state/lock";  // the folder made as needed
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    const pid_t kind = fork();
    if (kind == 0) {
        std::string warum;
        const char ja = sperre_nehmen(sperre, &warum) == sperre_t::genommen ? 'y' : 'n';
        if (write(rohr[1], &ja, 1) != 1) _exit(1);
        pause();  // until killed: the kernel lets the lock go
        _exit(0);
    }
    char ja = 0;
    ASSERT_EQ(read(rohr[0], &ja, 1), 1);
    EXPECT_EQ(ja, 'y');
    std::string warum;
    EXPECT_EQ(sperre_nehmen(sperre, &warum), sperre_t::besetzt);
    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
    EXPECT_EQ(sperre_nehmen(sperre, &warum), sperre_t::genommen) << warum;
    EXPECT_EQ(sperre_nehmen(sperre, &warum), sperre_t::besetzt);  // even for this process again
    schreiben(o / "file", "");
    EXPECT_EQ(sperre_nehmen(o / "file/lock", &warum), sperre_t::fehler);
    ASSERT_EQ(mkfifo((o / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(sperre_nehmen(o / "fifo", &warum), sperre_t::fehler);
    EXPECT_EQ(warum, "not a regular file");
    close(rohr[0]);
    close(rohr[1]);
}

TEST(KeptFiles, AFolderThatCannotBeMadeIsSaid) {
    ordner_t o;
    // A plain file stands where a folder is needed, so "sub" cannot be made below it.
    schreiben(o / "file", "");
    std::string warum;
    EXPECT_FALSE(datei_ersetzen(o / "file/sub/state", alt, &warum));
    EXPECT_NE(warum.find("not a folder"), std::string::npos) << warum;
}

TEST(KeptFiles, ReadingTellsMissingFromUnreadable) {
    ordner_t o;
    std::string text, warum;
    EXPECT_EQ(datei_lesen(o / "none", 100, &text, &warum), lesen_t::fehlt);
    // A folder missing on the way counts as a missing file too, not as an error.
    EXPECT_EQ(datei_lesen(o / "none/below", 100, &text, &warum), lesen_t::fehlt);
    // Opening a fifo to read normally blocks until a writer comes, and none ever does here.
    ASSERT_EQ(mkfifo((o / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(datei_lesen(o / "fifo", 100, &text, &warum), lesen_t::fehler);  // and no wait
    EXPECT_EQ(warum, "not a regular file");
    // One byte over the limit of 100 given to datei_lesen: too long is an error, not a shortened
    // text.
    schreiben(o / "big", std::string(101, 'x'));
    EXPECT_EQ(datei_lesen(o / "big", 100, &text, &warum), lesen_t::fehler);
    schreiben(o / "small", "abc");
    EXPECT_EQ(datei_lesen(o / "small", 100, &text, &warum), lesen_t::gelesen);
    EXPECT_EQ(text, "abc");
}

TEST(KeptFiles, MovingAsideNeverReplacesAFile) {
    ordner_t o;
    const std::string pfad = o / "state";
    std::string warum;
    schreiben(pfad, "first");
    EXPECT_EQ(beiseite_legen(pfad, &warum), pfad + ".bad");
    schreiben(pfad, "second");
    EXPECT_EQ(beiseite_legen(pfad, &warum), pfad + ".bad.2");
    EXPECT_EQ(inhalt(pfad + ".bad"), "first");
    EXPECT_EQ(inhalt(pfad + ".bad.2"), "second");
    EXPECT_FALSE(da(pfad));
}

TEST(KeptFiles, XdgFoldersComeFromTheVariablesOrHome) {
    const char* home = std::getenv("HOME");
    // Copied before the first setenv, which may make the pointer from getenv invalid; afterwards
    // home is only compared with null.
    const std::string vorher = home == nullptr ? "" : home;
    setenv("XDG_STATE_HOME", "/x/state", 1);
    setenv("HOME", "/h", 1);
    EXPECT_EQ(xdg_ordner("XDG_STATE_HOME", ".local/state"), "/x/state/glimmerwick");
    setenv("XDG_STATE_HOME", "relative", 1);  // not absolute: ignored, as the standard says
    EXPECT_EQ(xdg_ordner("XDG_STATE_HOME", ".local/state"), "/h/.local/state/glimmerwick");
    unsetenv("XDG_STATE_HOME");
    unsetenv("HOME");
    // With neither variable there is no folder to name, and the result is empty rather than a
    // relative path.
    EXPECT_EQ(xdg_ordner("XDG_STATE_HOME", ".local/state"), "");
    if (home != nullptr) setenv("HOME", vorher.c_str(), 1);
}

namespace {

// The white game after 1. e4 h5 2. Qf3+ f6, black to move at first in a second one.
const char* halbes_spiel =
    "[Event \"Casual game\"]\n[Site \"?\"]\n[Date \"2024.05.06\"]\n[Round \"-\"]\n"
    "[White \"Human\"]\n[Black \"Glimmerwick (difficulty 2)\"]\n[Result \"*\"]\n"
    "[Variant \"Glimmerwick\"]\n\n1. e4 h5 2. Qf3+ f6 *\n";

// The game in progress as the turn loop would have it: the half game opened, its scores set.
void halbes_spiel_oeffnen(int mensch_seite) {
    newGame();
    std::vector<pgn_spiel_t> spiele;
    ASSERT_EQ(pgn_lesen(halbes_spiel, 0, &spiele), "");
    spieler_t s = spieler_aus_tags(spiele[0], 0);
    s.mensch_farbe = mensch_seite;  // changed sides since the start
    s.zufall = 1;
    spiel_einsetzen(spiele[0], s);
    // Gives the four moves the points -15, -5, 5 and 15, the very numbers that a case further down
    // looks for in the text.
    for (int i = 0; i < 4; i++) history[i].punkte = 10 * i - 15;
    spiel = 1;
    end_game = 0;
}

}  // namespace

TEST(KeptGame, ReadBackItIsTheSameGame) {
    fake_zuruecksetzen();
    halbes_spiel_oeffnen(schwarz);
    const std::string text = spiel_zustand_text();
    // The header as every version so far has written it, so that their files still read.
    EXPECT_EQ(text.substr(0, text.find("\n\n") + 2),
              "glimmerwick game 1\nhuman black\ndifficulty 2\nstart-human white\n"
              "start-difficulty 2\ntype random\nlast-move-by-human 0\npoints -15 -5 5 15\n\n");
    const auto record = history;
    const brett_t stand = brett;
    newGame();
    farbname_t am_zug = schwarz;
    ASSERT_EQ(spiel_zustand_lesen(text, &am_zug), "");
    EXPECT_EQ(am_zug, weiss);
    EXPECT_EQ(brett, stand);
    EXPECT_EQ(merke_brett, brett_start);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(history[i].von_x, record[i].von_x);
        if (i == 4) break;
        EXPECT_EQ(history[i].nach_y, record[i].nach_y);
        EXPECT_EQ(history[i].punkte, record[i].punkte);
        EXPECT_STREQ(history[i].zuglesbar.data(), record[i].zuglesbar.data());
    }
    EXPECT_EQ(mensch_farbe, schwarz);
    EXPECT_EQ(computer, weiss);
    EXPECT_EQ(merke_mensch_farbe, weiss);
    EXPECT_EQ(tiefe, 2);
    EXPECT_EQ(random_position, 1);
    EXPECT_EQ(spiel_zustand_text(), text);
}

TEST(KeptGame, ATextThatIsNoSoundGameChangesNothing) {
    fake_zuruecksetzen();
    halbes_spiel_oeffnen(weiss);
    const std::string gut = spiel_zustand_text();
    auto ersetzt = [&](const std::string& was, const std::string& womit) {
        std::string t = gut;
        const size_t i = t.find(was);
        EXPECT_NE(i, std::string::npos) << was;
        return t.replace(i, was.size(), womit);
    };
    const struct {
        std::string text, fehler;
    } faelle[] = {
        {"", "not a kept game"},
        {ersetzt("glimmerwick game 1", "glimmerwick game 2"), "newer"},
        {ersetzt("glimmerwick game 1", "glimmerwick settings 1"), "not a kept game"},
        {ersetzt("difficulty 2\n", "difficulty 7\n"), "line 3 is not understood"},
        {ersetzt("human white\n", "human white\nhuman black\n"), "line 3 repeats human"},
        {ersetzt("type random\n", ""), "the header lacks a line"},
        {ersetzt("points -15 -5 5 15", "points -15 -5 5"), "the points do not match the moves"},
        {ersetzt("2. Qf3+ f6 *", "2. Qf3+ f6 3. Qxf6 *"), ""},  // a refused move: the reader's line
        {ersetzt("[Result \"*\"]", "[Result \"1-0\"]"), ""},
        // A start the rules allow but the game cannot play from, as --fen refuses it.
        {ersetzt("[Result \"*\"]",
                 "[Result \"*\"]\n[SetUp \"1\"]\n"
                 "[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNP w - - 0 1\"]"),
         "a white pawn on h1, the first or last rank"},
    };
    for (const auto& f : faelle) {
        newGame();
        farbname_t am_zug = weiss;
        const std::string fehler = spiel_zustand_lesen(f.text, &am_zug);
        EXPECT_FALSE(fehler.empty()) << f.text;
        if (!f.fehler.empty()) {
            EXPECT_EQ(fehler, f.fehler);
        }
        EXPECT_EQ(history[0].von_x, -1) << f.text;
        EXPECT_EQ(brett, brett_start) << f.text;
    }
}

TEST(KeptGame, AnUnusableKeptGameIsMovedAsideWithOneLine) {
    ordner_t o;
    fake_zuruecksetzen();
    gemerkt_datei = o / "game";
    for (const std::string& text : {std::string("glimmerwick game 1\nhuman grey\n"),
                                    std::string("glimmerwick game 3\nanything\n")}) {
        schreiben(gemerkt_datei, text);
        testing::internal::CaptureStderr();
        farbname_t am_zug = weiss;
        EXPECT_FALSE(gemerktes_spiel_oeffnen(&am_zug));
        const std::string gesagt = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(gesagt.begin(), gesagt.end(), '\n'), 1) << gesagt;
        EXPECT_NE(gesagt.find("moved aside"), std::string::npos) << gesagt;
        EXPECT_FALSE(da(gemerkt_datei));
    }
    ASSERT_NE(merk_meldung, nullptr);  // what the message line says at the start
    EXPECT_STREQ(merk_meldung, "kept game unusable");
    merk_meldung = nullptr;
    EXPECT_EQ(inhalt(o / "game.bad"), "glimmerwick game 1\nhuman grey\n");
    EXPECT_EQ(inhalt(o / "game.bad.2"), "glimmerwick game 3\nanything\n");
    gemerkt_datei.clear();
}

TEST(KeptGame, KeptAfterEveryMoveClearedAtTheEnd) {
    ordner_t o;
    fake_zuruecksetzen();
    gemerkt_datei = o / "game";
    spiel_aufstellen("k7/p7/8/8/8/8/8/R3K3 w", weiss, 0);
    std::string vor_dem_zug;
    mensch_handelt = [&] {
        // Read while the human's move is awaited, since the file is gone once the game is over.
        // The rook on a1 then takes the pawn on a7: columns count from a, rows from the top.
        vor_dem_zug = inhalt(gemerkt_datei);
        *zug_p = {0, 7, 0, 1};
        fertig = 1;
    };
    spielen(weiss);
    // The position was given with the side to move alone; the kept one has all six fields, with Q
    // for the king on e1 and the rook on a1.
    EXPECT_NE(vor_dem_zug.find("[FEN \"k7/p7/8/8/8/8/8/R3K3 w Q - 0 1\"]"), std::string::npos)
        << vor_dem_zug;
    EXPECT_FALSE(da(gemerkt_datei));  // the game has ended
    gemerkt_datei.clear();
}

// A game whose last move was kept but whose end the process did not outlive: the next start
// opens it as a finished game, which is saved once, whether or not it was saved before the
// process ended, and the kept game is cleared.
TEST(KeptGame, AFinishedKeptGameIsSavedOnce) {
    ordner_t o;
    fake_zuruecksetzen();
    gemerkt_datei = o / "game";
    const std::string spiele = o / "games.pgn";
    pgn_datei = spiele.c_str();
    ende_gespeichert = 0;
    spiel_aufstellen("k7/p7/8/8/8/8/8/R3K3 w", weiss, 0);
    mensch_spielt({{0, 7, 0, 1}});
    const std::string record = spielen(weiss);
    const std::string gespeichert = inhalt(spiele);
    ASSERT_NE(gespeichert.find("1. Rxa7# 1-0"), std::string::npos) << gespeichert;
    // What the kept file held from the last move until the game was saved.
    const std::string gemerkt = spiel_zustand_text();
    ASSERT_NE(gemerkt.find("1. Rxa7# *"), std::string::npos) << gemerkt;

    for (const bool schon_gespeichert : {true, false}) {
        if (!schon_gespeichert) std::remove(spiele.c_str());
        schreiben(gemerkt_datei, gemerkt);
        newGame();
        fake_zuruecksetzen();
        farbname_t am_zug = weiss;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(gemerktes_spiel_oeffnen(&am_zug)) << schon_gespeichert;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(am_zug, schwarz);
        EXPECT_EQ(ende_gespeichert, schon_gespeichert ? 1 : 0);
        // Saved already: cleared at once; else once the turn loop has saved it.
        EXPECT_EQ(da(gemerkt_datei), !schon_gespeichert);
        spiel = 1;
        end_game = 0;
        EXPECT_EQ(spielen(am_zug), record) << schon_gespeichert;
        EXPECT_EQ(inhalt(spiele), gespeichert) << schon_gespeichert;
        EXPECT_FALSE(da(gemerkt_datei)) << schon_gespeichert;
    }
    // Without the wish to read it so, a finished game is no kept game.
    newGame();
    farbname_t am_zug = weiss;
    EXPECT_NE(spiel_zustand_lesen(gemerkt, &am_zug), "");
    bool beendet = false;
    EXPECT_EQ(spiel_zustand_lesen(gemerkt, &am_zug, &beendet), "");
    EXPECT_TRUE(beendet);
    pgn_datei = nullptr;
    gemerkt_datei.clear();
    ende_gespeichert = 0;
}
