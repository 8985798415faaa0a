// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's texts when every slot holds a button with a value beside it: all of them fit,
// beside a game's own.
#include "gui/panel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "gui/button_rows.h"

namespace {

std::string name() {
    return "name";
}
std::optional<std::string> wert() {
    return "value";
}
void nichts(int) {}

}  // namespace

TEST(Panel, EverySlotWithAValueFits) {
    for (int spiel : {0, 1}) {
        std::array<knopf_t, 6> voll{};
        for (int slot = 1; slot <= 6; slot++) {
            voll[slot - 1] = {spiel, slot, name, wert, SDLK_UNKNOWN, false, nichts};
        }
        panel_knoepfe = voll;
        panel_texte_t texte;
        const int n = panel_texte(spiel, &texte);
        int namen = 0, werte = 0;
        for (int i = 0; i < n; i++) {
            namen += std::string(texte[i].text.data()) == "name";
            werte += std::string(texte[i].text.data()) == "value";
        }
        EXPECT_EQ(namen, 6) << spiel;
        EXPECT_EQ(werte, 6) << spiel;
        panel_knoepfe = {};
    }
}
