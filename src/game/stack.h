// SPDX-License-Identifier: GPL-3.0-or-later
// Room on the stack for nested games.
#pragma once

// Every game started from the panel runs on top of the one it interrupted, which is never
// unwound: each adds about 1 to 3 kilobytes of stack. When the stack limit is lower than
// about a gigabyte, this raises it and starts the program again (once), so that a process
// can nest hundreds of thousands of games. It changes nothing when the limit cannot be
// raised or the program cannot be started again.
void stapel_vergroessern(char** argv);
