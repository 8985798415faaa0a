// SPDX-License-Identifier: GPL-3.0-or-later
// The game's search against the reference search on positions from random self-play: the
// same move, score, line and root display, on one thread and on several.
#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/computer.h"
#include "engine/eval.h"
#include "engine/hooks.h"
#include "engine/movegen.h"
#include "engine/search.h"
#include "engine/search_reference.h"
#include "test_util.h"

namespace {

struct ergebnis_t {
    zug_t zug;
    int punkte;
    linie_t linie;
    std::vector<std::pair<int, int>> auswahl;
    bool nur_hauptfaden;  // every hook ran on the calling thread
    int laeuft_aufrufe;
};

std::vector<std::pair<int, int>> gezeigt;
std::thread::id hauptfaden;
bool fremder_faden = false;
int laeuft_aufrufe = 0;

void zeigen(int x, int y) {
    gezeigt.push_back({x, y});
    fremder_faden = fremder_faden || std::this_thread::get_id() != hauptfaden;
}
void laeuft() {
    laeuft_aufrufe++;
    fremder_faden = fremder_faden || std::this_thread::get_id() != hauptfaden;
}

ergebnis_t suchen(const brett_t& b, farbname_t seite, int tiefe, such_funktion_t suche, int threads,
                  int set_message) {
    computer = seite;
    mensch = -seite;
    such_threads = threads;
    gezeigt.clear();
    hauptfaden = std::this_thread::get_id();
    fremder_faden = false;
    laeuft_aufrufe = 0;
    such_hooks = {};
    such_hooks.auswahl_zeigen = zeigen;
    such_hooks.suche_laeuft = laeuft;
    zug_t zug{-1, 0, 0, 0};
    int punkte_int = 0;
    computer_zug_mit(suche, seite, tiefe, &b, &zug, &punkte_int, set_message);
    such_hooks = {};
    such_threads = 0;
    // The moves of the line up to its end entry; what lies behind it means nothing.
    linie_t linie;
    linie.fill(zug_t{-1, 0, 0, 0});
    for (int i = 0; i < linie_laenge; i++) {
        if (zukunft_letzte[i].von_x == -1) break;
        linie[i] = zukunft_letzte[i];
    }
    return {zug, punkte_int, linie, gezeigt, !fremder_faden, laeuft_aufrufe};
}

void vergleichen(const brett_t& b, farbname_t seite, int tiefe, const std::string& name) {
    const ergebnis_t ref = suchen(b, seite, tiefe, bester_zug_referenz, 1, tiefe % 2);
    for (int threads : {1, 4, 15}) {
        const ergebnis_t e = suchen(b, seite, tiefe, bester_zug, threads, tiefe % 2);
        const std::string fall =
            name + " depth " + std::to_string(tiefe) + " threads " + std::to_string(threads);
        EXPECT_EQ(e.zug, ref.zug) << fall;
        EXPECT_EQ(e.punkte, ref.punkte) << fall;
        EXPECT_EQ(e.linie, ref.linie) << fall;
        EXPECT_EQ(e.auswahl, ref.auswahl) << fall;
        EXPECT_TRUE(e.nur_hauptfaden) << fall;
    }
}

// Positions of random games from the start and from shuffled back ranks, with the side to
// move; games go on until a king is gone or the ply limit.
std::vector<std::pair<brett_t, farbname_t>> selbstspiel(unsigned seed, int partien, int zuege_max) {
    tabellen_bereit();
    std::mt19937 zufall(seed);
    std::vector<std::pair<brett_t, farbname_t>> stellungen;
    for (int p = 0; p < partien; p++) {
        brett_t b = brett_start;
        if (p % 2) {
            // A shuffled back rank, mirrored for black.
            std::array<int, 8> reihe = {4, 3, 2, 5, 6, 2, 3, 4};
            std::shuffle(reihe.begin(), reihe.end(), zufall);
            for (int x = 0; x < 8; x++) b[56 + x] = reihe[x], b[x] = -reihe[x];
        }
        farbname_t seite = weiss;
        const int laenge = 4 + static_cast<int>(zufall() % zuege_max);
        for (int z = 0; z < laenge; z++) {
            if (!hat_koenig(weiss, &b) || !hat_koenig(schwarz, &b)) break;
            zugliste_t zuege;
            const int n = zuege_erzeugen(&b, seite, &zuege);
            if (n == 0) break;
            anwenden(&b, &zuege[zufall() % n]);
            seite = -seite;
        }
        if (hat_koenig(weiss, &b) && hat_koenig(schwarz, &b)) stellungen.push_back({b, seite});
    }
    return stellungen;
}

}  // namespace

TEST(SearchEquivalence, SelfPlayDepthsZeroToThree) {
    const auto stellungen = selbstspiel(7, 40, 40);
    ASSERT_GE(stellungen.size(), 30u);
    for (size_t i = 0; i < stellungen.size(); i++) {
        for (int suchtiefe = 0; suchtiefe <= 3; suchtiefe++) {
            vergleichen(stellungen[i].first, stellungen[i].second, suchtiefe,
                        "game " + std::to_string(i));
        }
    }
}

TEST(SearchEquivalence, SelfPlayDepthFour) {
    const auto stellungen = selbstspiel(11, 10, 40);
    for (size_t i = 0; i < stellungen.size(); i++) {
        vergleichen(stellungen[i].first, stellungen[i].second, 4, "game " + std::to_string(i));
    }
}

TEST(SearchEquivalence, SelfPlayDepthFive) {
    const auto stellungen = selbstspiel(13, 3, 30);
    for (size_t i = 0; i < stellungen.size(); i++) {
        vergleichen(stellungen[i].first, stellungen[i].second, 5, "game " + std::to_string(i));
    }
}

TEST(SearchEquivalence, WithoutHooksTheSameAnswersAndNothingShown) {
    const auto stellungen = selbstspiel(11, 10, 40);
    for (size_t i = 0; i < stellungen.size(); i++) {
        const auto& [b, seite] = stellungen[i];
        for (int threads : {1, 4}) {
            const ergebnis_t mit = suchen(b, seite, 4, bester_zug, threads, 0);
            const ergebnis_t ohne = suchen(b, seite, 4, bester_zug_ohne_hooks, threads, 0);
            const std::string fall =
                "game " + std::to_string(i) + " threads " + std::to_string(threads);
            EXPECT_EQ(ohne.zug, mit.zug) << fall;
            EXPECT_EQ(ohne.punkte, mit.punkte) << fall;
            EXPECT_EQ(ohne.linie, mit.linie) << fall;
            EXPECT_FALSE(mit.auswahl.empty()) << fall;
            EXPECT_TRUE(ohne.auswahl.empty()) << fall;
            EXPECT_EQ(ohne.laeuft_aufrufe, 0) << fall;
        }
    }
}

TEST(SearchEquivalence, OddPositions) {
    // A lone king, promoted queens against a king, kings side by side, both kings in reach
    // of one capture, a side with only a pawn on its last row.
    const brett_t faelle[] = {
        stellung("7k/8/8/8/8/8/8/K7"),           stellung("QQQ4k/8/8/8/8/8/8/4K3"),
        stellung("8/8/8/3kK3/3pP3/8/8/8"),       stellung("4k3/8/8/3q4/8/8/3QK3/8"),
        stellung("r3k2r/p6p/8/8/8/8/P6P/R3K2R"), stellung("qqqqk3/8/8/8/8/8/8/QQQQK3"),
    };
    int i = 0;
    for (const brett_t& b : faelle) {
        for (farbname_t seite : {weiss, schwarz}) {
            for (int suchtiefe = 0; suchtiefe <= 4; suchtiefe++)
                vergleichen(b, seite, suchtiefe, "odd " + std::to_string(i));
        }
        i++;
    }
}

TEST(SearchEquivalence, OneThreadCountsEveryEvaluation) {
    // With one thread the count is the same on every run; with several it is the sum of the
    // threads' counts, which depends on their timing but covers at least the root's moves.
    const brett_t b = stellung("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    std::uint64_t erste = 0;
    for (int lauf = 0; lauf < 2; lauf++) {
        bewertungen_anzahl = 0;
        suchen(b, weiss, 4, bester_zug, 1, 0);
        if (lauf == 0) erste = bewertungen_anzahl;
        EXPECT_EQ(bewertungen_anzahl, erste);
    }
    EXPECT_GT(erste, 20u);
    bewertungen_anzahl = 0;
    suchen(b, weiss, 4, bester_zug, 4, 0);
    EXPECT_GT(bewertungen_anzahl, 20u);
}

TEST(SearchEquivalence, RefutationsNearTheKingRules) {
    // Positions where a refutation tried first meets the stop on a move that takes a king,
    // the draw when both kings go, and scores above 2500 from promoted queens: kings in
    // reach of queens, kings side by side with pawns between them, many queens on both
    // sides, a queen early beside the king.
    const char* faelle[] = {
        "4k3/8/8/8/8/8/3q4/4K3",         "3k4/8/3K4/8/8/8/8/QQ6",
        "k7/1Q6/8/8/8/8/6q1/7K",         "8/8/3k4/3Pp3/3K4/8/8/8",
        "8/8/8/2kq4/3QK3/8/8/8",         "QQQ4k/8/8/8/8/8/8/qqq4K",
        "4k3/3ppp2/8/8/8/8/3PPP2/R3K2R", "rnb1kbnr/pppp1ppp/8/4p3/4P2q/8/PPPP1PPP/RNBQKBNR",
        "r3k2r/8/8/3QQ3/3qq3/8/8/R3K2R",
    };
    int i = 0;
    for (const char* fall : faelle) {
        const brett_t b = stellung(fall);
        for (farbname_t seite : {weiss, schwarz}) {
            for (int suchtiefe = 1; suchtiefe <= 4; suchtiefe++)
                vergleichen(b, seite, suchtiefe, std::string("near ") + fall);
            vergleichen(b, seite, 5, std::string("near ") + fall);
            if (i < 5) vergleichen(b, seite, 6, std::string("near ") + fall);
        }
        i++;
    }
}

// Threads race differently on every run: the deep positions searched again and again on
// many threads must give the answers of the search on one thread (which the reference
// positions check) every time.
TEST(SearchEquivalence, ThreadedDeepSearchesRepeatTheirAnswers) {
    for (const auto& z : case_zeilen("deep.tsv")) {
        if (z[3] != "6") continue;
        const brett_t b = stellung(z[1]);
        const farbname_t seite = z[2] == "w" ? weiss : schwarz;
        const ergebnis_t ref = suchen(b, seite, 6, bester_zug, 1, 0);
        for (int lauf = 0; lauf < 8; lauf++) {
            const ergebnis_t e = suchen(b, seite, 6, bester_zug, 15, 0);
            const std::string fall = "case " + z[0] + " run " + std::to_string(lauf);
            EXPECT_EQ(e.zug, ref.zug) << fall;
            EXPECT_EQ(e.punkte, ref.punkte) << fall;
            EXPECT_EQ(e.linie, ref.linie) << fall;
            EXPECT_EQ(e.auswahl, ref.auswahl) << fall;
        }
    }
}
