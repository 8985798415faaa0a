// SPDX-License-Identifier: GPL-3.0-or-later
// Cross-fading the screen to the picture in BackBuffer over a fixed wall-clock time.
#pragma once

// Fades from what the screen shows to BackBuffer, speed milliseconds per alpha step
// (greater than 0): the fade lasts 255 * speed milliseconds. Expects blitrect to cover the
// whole screen, as BlitToBB(0, 0, Screen) leaves it. Pumps the events every step, so the
// event filter sees them during the fade.
void FadeScreen(float speed);
