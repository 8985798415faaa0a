// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttons.h"

#include <string>

#include "commands.h"
#include "engine/board.h"
#include "engine/computer.h"
#include "gui/button_rows.h"
#include "gui/ui_state.h"

namespace {

// The menu's slots 1 to 6 and a game's 2 to 6 (a game's first row shows the last move),
// each panel's rows in slot order: {panel, slot, text, value, letter, right button acts too,
// command}.
constexpr knopf_t knoepfe[] = {
    {0, 1, [] { return "color " + std::string(string_farbname(mensch)); }, nullptr, SDLK_c, false,
     [](int) { button_color(); }},
    {0, 2, [] { return "difficulty " + std::to_string(tiefe); }, nullptr, SDLK_d, true,
     button_difficulty},
    {0, 3, [] { return std::string(random_position ? "type random" : "type standard"); }, nullptr,
     SDLK_t, false, [](int) { button_random_position(); }},
    {0, 4, [] { return std::string("rules"); }, nullptr, SDLK_r, false,
     [](int) { button_rules(); }},
    {0, start_slot, [] { return std::string("start"); }, nullptr, SDLK_s, false,
     [](int) { button_start_game(); }},
    {0, 6, [] { return std::string("exit"); }, nullptr, SDLK_q, false, [](int) { button_exit(); }},

    {1, 2, [] { return std::string("hint"); },
     [] { return tip ? std::optional<std::string>(show_tip.data()) : std::nullopt; }, SDLK_h, false,
     [](int) { button_tip(); }},
    {1, 3, [] { return std::string("back"); }, nullptr, SDLK_b, false, [](int) { button_back(); }},
    {1, 4, [] { return std::string("change color"); }, nullptr, SDLK_c, false,
     [](int) { button_change_color(); }},
    {1, 5, [] { return std::string("restart game"); }, nullptr, SDLK_r, false,
     [](int) { button_restart_game(); }},
    {1, 6, [] { return std::string("main menu"); }, nullptr, SDLK_m, false,
     [](int) { button_main_menu(); }},
};

// Within each panel the slots rise, and no two buttons share a letter.
constexpr bool geordnet() {
    for (const knopf_t& a : knoepfe) {
        for (const knopf_t& b : knoepfe) {
            if (&a >= &b || a.spiel != b.spiel) continue;
            if (a.slot >= b.slot || a.taste == b.taste) return false;
        }
    }
    return true;
}
static_assert(geordnet(), "a panel's buttons in slot order, each with a letter of its own");

}  // namespace

void knoepfe_einrichten() {
    panel_knoepfe = knoepfe;
}
