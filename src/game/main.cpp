// SPDX-License-Identifier: GPL-3.0-or-later
// The game: command line, set-up, and the first turn loop, whose human wait is the menu.
#include <csignal>

#include "engine/board.h"
#include "command_line.h"
#include "events.h"
#include "gfx/image.h"
#include "gui/gui.h"
#include "gui/startup.h"
#include "gui/waits.h"
#include "stack.h"
#include "turn_loop.h"

int main(int /*argc*/, char** argv) {
    // A file-size limit or a standard output with no reader makes a write fail, which the
    // game reports and goes on from, rather than ending the process in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    stapel_vergroessern(argv);
    stapel_vermessen();
    ReadCommandLine(argv);
    FindDataFolders(data_switch);
    newGame();
    event_filter = HandleEvents;
    init_gui();
    such_anzeige_installieren();
    sub_main(farbe, tiefe, &brett);
}
