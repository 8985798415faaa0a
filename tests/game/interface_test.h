// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the interface with the real pictures on the dummy driver: the pictures are
// loaded once, and every test starts in the menu with the start-up settings.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/board.h"
#include "engine/message.h"
#include "game/buttons.h"
#include "gfx/video.h"
#include "gui/startup.h"
#include "gui/ui_state.h"

class InterfaceTest : public testing::Test {
   protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(chdir(GLIMMERWICK_SOURCE_DIR), 0);
        knoepfe_einrichten();
        if (Screen == nullptr) init_gui();
    }
    void SetUp() override {
        newGame();
        spiel = 0;
        rules = 0;
        random_position = 0;
        mensch_farbe = 1;
        end_game = 0;
        fertig = 0;
        tip = 0;
        message[0] = '\0';
        selected = 0;
        key_cursor_shown = 0;
    }
};
