// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerwick-gfx-demo [PREFIX [HOLD_MS]]
//
// Run from the project directory (the pictures are found in ./gfx). Draws the board with
// pieces of both colours on both square colours, the selection marker, the menu panel and a
// message in the large font, and saves the screen as PREFIX-menu.bmp; then cross-fades to
// the game panel and saves PREFIX-game.bmp. Each picture stays on the screen for HOLD_MS
// milliseconds (default 0) so that it can be grabbed from outside.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/message.h"
#include "font/font.h"
#include "gfx/blit.h"
#include "gfx/fade.h"
#include "gfx/video.h"
#include "gui/pictures.h"
#include "gui/startup.h"

namespace {

// Top-left pixel of board square (x, y).
int square_x(int x) {
    return 15 + x * black->w;
}
int square_y(int y) {
    return 15 + y * black->h;
}

// The start position, and two extra pieces so both colours stand on both square colours.
const int demo_board[8][8] = {
    {-4, -3, -2, -5, -6, -2, -3, -4}, {-1, -1, -1, -1, -1, -1, -1, -1}, {0, 0, 6, -6, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},         {0, 0, 0, 0, 0, 0, 0, 0},         {0, 0, 0, 0, 0, 5, -5, 0},
    {1, 1, 1, 1, 1, 1, 1, 1},         {4, 3, 2, 5, 6, 2, 3, 4},
};
const int select_x = 4, select_y = 6;

void draw_board() {
    Blit(0, 0, board);
    Blit(235, 0, atom);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (x == select_x && y == select_y) Blit(square_x(x), square_y(y), select_pic);
            if (SDL_Surface* pic = figur_pic(demo_board[y][x])) Blit(square_x(x), square_y(y), pic);
        }
    }
}

// Panel row j (1..6): its button and its text.
void panel_row(int j, int active, const char* text) {
    Blit(225, 88 + 25 * (j - 1), j == active ? button : button_light);
    PutString(Screen, 235, 90 + 25 * (j - 1), text);
}

void draw_menu_panel() {
    panel_row(1, 5, "color white");
    panel_row(2, 5, "difficulty 3");
    panel_row(3, 5, "type standard");
    panel_row(4, 5, "rules");
    panel_row(5, 5, "start");
    panel_row(6, 5, "exit");
}

void draw_game_panel() {
    PutString(Screen, 235, 65, "points");
    PutString(Screen, 290, 65, "12");
    PutString(Screen, 235, 90, "last");
    PutString(Screen, 290, 90, "e2-e4   ");
    panel_row(2, 2, "hint");
    PutString(Screen, 290, 115, "d7-d5");
    panel_row(3, 2, "back");
    panel_row(4, 2, "change color");
    panel_row(5, 2, "restart game");
    panel_row(6, 2, "main menu");
}

// The message line in the large font, centred on the board as the game centres it.
void draw_message(const char* text) {
    std::snprintf(message.data(), message.size(), "%s", text);
    const int x = square_x(4) - static_cast<int>(1.4 * (TextWidth(message.data()) / 2));
    const int y = square_y(4) - FontLarge->h / 2;
    PutString2(Screen, FontLarge, x, y, message.data());
}

void show_and_save(const std::string& file, int hold_ms) {
    Update();
    SDL_UpdateRect(Screen, 0, 0, 0, 0);  // the texts lie outside some recorded areas
    if (SDL_SaveBMP(Screen, file.c_str()) != 0) {
        std::fprintf(stderr, "Couldn't save %s: %s\n", file.c_str(), SDL_GetError());
        std::exit(1);
    }
    std::printf("saved %s\n", file.c_str());
    std::fflush(stdout);
    SDL_Delay(hold_ms);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string prefix = argc > 1 ? argv[1] : "gfx-demo";
    const int hold_ms = argc > 2 ? std::atoi(argv[2]) : 0;

    init_gui();
    SDL_WM_SetCaption("Glimmerwick gfx demo", nullptr);

    draw_board();
    draw_menu_panel();
    draw_message("you may win");
    show_and_save(prefix + "-menu.bmp", hold_ms);

    // Cross-fade to the game panel the way the game's commands do.
    SDL_UpperBlit(Screen, nullptr, FadeBuffer, nullptr);
    draw_board();
    draw_game_panel();
    draw_message("you will loose");
    BlitToBB(0, 0, Screen);
    SDL_UpperBlit(FadeBuffer, nullptr, Screen, nullptr);
    FadeScreen(2);
    show_and_save(prefix + "-game.bmp", hold_ms);
    return 0;
}
