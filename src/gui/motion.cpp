// Showing a move on the board before it is applied.
#include "board_view.h"
#include "gui.h"

void zeige_zug(const zug_t* /*zug*/) {
    brett_anzeigen(1, 1);
}
