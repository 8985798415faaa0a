// SPDX-License-Identifier: GPL-3.0-or-later
// Games saved as PGN: the text the game appends, with its players, date and result, and a
// file that cannot be written. That games read back to the same positions is the notation's
// own test.
#include "engine/notation/pgn.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/board.h"
#include "fake_gui.h"
#include "game/pgn_file.h"
#include "gui/ui_state.h"

namespace fs = std::filesystem;

namespace {

std::string lesen(const fs::path& datei) {
    std::ifstream in(datei);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string heute() {
    char t[16];
    const std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    localtime_r(&jetzt, &tm);
    std::strftime(t, sizeof t, "%Y.%m.%d", &tm);
    return t;
}

// A file of its own in the temporary folder, gone afterwards.
struct temp_datei {
    fs::path pfad = fs::temp_directory_path() / ("glimmerwick-pgn-" + std::to_string(getpid()) +
                                                 "-" + std::to_string(std::rand()) + ".pgn");
    ~temp_datei() { fs::remove(pfad); }
};

}  // namespace

TEST(Pgn, TheGameAppendsEachFinishedGame) {
    temp_datei datei;
    pgn_datei = datei.pfad.c_str();
    const std::string vorher = heute();
    spiel_aufstellen("k7/8/8/8/8/8/8/R3K3 w", weiss, 0);
    mensch_spielt({{0, 7, 0, 0}});
    spielen(weiss);
    spiel_aufstellen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w", schwarz, 1);
    mensch_spielt({});  // the computer's first move, then the human gives up: no second game
    spielen(weiss);
    pgn_datei = nullptr;
    const auto erwartet = [](const std::string& datum) {
        return "[Event \"Casual game\"]\n[Site \"?\"]\n[Date \"" + datum +
               "\"]\n[Round \"-\"]\n[White \"Human\"]\n"
               "[Black \"Glimmerwick (difficulty 0)\"]\n[Result \"1-0\"]\n"
               "[Variant \"Glimmerwick\"]\n[SetUp \"1\"]\n"
               "[FEN \"k7/8/8/8/8/8/8/R3K3 w Q - 0 1\"]\n\n1. Rxa8# 1-0\n\n";
    };
    const std::string text = lesen(datei.pfad);
    // The date is the day the game started (the test may run across midnight).
    EXPECT_TRUE(text == erwartet(vorher) || text == erwartet(heute())) << text;

    // A second finished game goes after it; the standard start needs no FEN.
    pgn_datei = datei.pfad.c_str();
    spiel_aufstellen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w", schwarz, 2);
    brett[feld(4, 0)] = 0;  // the human's king is gone: the game ends at once, a win for white
    merke_brett = brett;
    spielen(weiss);
    pgn_datei = nullptr;
    std::vector<pgn_spiel_t> spiele;
    ASSERT_EQ(pgn_lesen(lesen(datei.pfad), 0, &spiele), "");
    ASSERT_EQ(spiele.size(), 2u);
    EXPECT_EQ(spiele[1].ergebnis, "1-0");
    EXPECT_EQ(spiele[1].start, merke_brett);
    EXPECT_NE(lesen(datei.pfad).find("[White \"Glimmerwick (difficulty 2)\"]\n[Black \"Human\"]"),
              std::string::npos);
}

TEST(Pgn, AFileThatCannotBeWrittenSaysSoOnceAndKeepsWhatItHeld) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(pgn_anhaengen("/nonexistent-folder/games.pgn", "1. e4 *\n"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "glimmerwick: cannot save the game in /nonexistent-folder/games.pgn: No such file "
              "or directory\n");
    testing::internal::CaptureStderr();
    // Only a regular file is written: a device or a FIFO could refuse, block or swallow it.
    EXPECT_FALSE(pgn_anhaengen("/dev/full", "1. e4 *\n"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "glimmerwick: cannot save the game in /dev/full: not a regular file\n");
    // A name that would break the line or reach the terminal is shown quoted.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(pgn_anhaengen("/nonexistent-folder/two\nlines\x1b[2J.pgn", "1. e4 *\n"));
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "glimmerwick: cannot save the game in \"/nonexistent-folder/two\\nlines\\x1b[2J.pgn\": "
        "No such file or directory\n");

    // A disk that fills up in the middle of a game: the part written comes out again.
    temp_datei datei;
    const std::string alt = "[Event \"old\"]\n\n1. e4 *\n\n";
    ASSERT_TRUE(pgn_anhaengen(datei.pfad.c_str(), alt));
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
    // Room for part of the game (and for the message, which the test catches in a file).
    const rlimit knapp{alt.size() + 200, vorher.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    testing::internal::CaptureStderr();
    const bool geschrieben = pgn_anhaengen(datei.pfad.c_str(), std::string(1000, 'x'));
    const std::string meldung = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal_vorher);
    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(meldung,
              "glimmerwick: cannot save the game in " + datei.pfad.string() + ": File too large\n");
    EXPECT_EQ(lesen(datei.pfad), alt);

    // The game goes on: the record is printed and the panel answers.
    pgn_datei = "/nonexistent-folder/games.pgn";
    spiel_aufstellen("k7/8/8/8/8/8/8/R3K3 w", weiss, 0);
    mensch_spielt({{0, 7, 0, 0}});
    testing::internal::CaptureStderr();
    const std::string record = spielen(weiss);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "glimmerwick: cannot save the game in /nonexistent-folder/games.pgn: No such file "
              "or directory\n");
    pgn_datei = nullptr;
    EXPECT_NE(record.find(" white wins!\n"), std::string::npos);
    EXPECT_EQ(end_game, 1);
    EXPECT_EQ(zeiger_an, 1);
}

// A file that ends in the middle of a line (edited by hand): the next game starts on a line
// of its own after a blank one, and both read back.
TEST(Pgn, AGameStartsOnALineOfItsOwn) {
    newGame();
    temp_datei datei;
    const std::string alt = "[Event \"old\"]\n\n1. e4 *";
    std::ofstream(datei.pfad) << alt;
    ASSERT_TRUE(pgn_anhaengen(datei.pfad.c_str(), "[Event \"new\"]\n\n1. d4 *\n\n"));
    EXPECT_EQ(lesen(datei.pfad), alt + "\n\n[Event \"new\"]\n\n1. d4 *\n\n");
    ASSERT_TRUE(pgn_anhaengen(datei.pfad.c_str(), "[Event \"third\"]\n\n*\n\n"));
    std::vector<pgn_spiel_t> spiele;
    ASSERT_EQ(pgn_lesen(lesen(datei.pfad), 0, &spiele), "");
    EXPECT_EQ(spiele.size(), 3u);
}

// Anything but a regular file is refused at once with one line: a FIFO without a reader
// would block the game for good, and one with a reader or a device takes the game nowhere.
TEST(Pgn, OnlyARegularFileIsWritten) {
    const fs::path ordner =
        fs::temp_directory_path() / ("glimmerwick-pgn-" + std::to_string(getpid()));
    fs::create_directories(ordner);
    ASSERT_EQ(mkfifo((ordner / "fifo").c_str(), 0600), 0);
    for (const fs::path& p : {ordner / "fifo", ordner, fs::path("/dev/null")}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(pgn_anhaengen(p.c_str(), "1. e4 *\n"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "glimmerwick: cannot save the game in " + p.string() + ": not a regular file\n");
    }
    fs::remove_all(ordner);
}
