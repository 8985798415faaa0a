// The game: command line, set-up, and the first turn loop, whose human wait is the menu.
#include "board.h"
#include "command_line.h"
#include "gui/gui.h"
#include "stack.h"
#include "turn_loop.h"

int main(int /*argc*/, char** argv) {
    stapel_vergroessern(argv);
    ReadCommandLine(argv);
    newGame();
    init_gui();
    such_anzeige_installieren();
    sub_main(farbe, tiefe, &brett);
}
