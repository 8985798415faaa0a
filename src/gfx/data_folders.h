// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pictures are looked for: the folder the user named, the install's data folder
// beside the running program, the source tree of a build folder's program, then the fixed
// list of image loading (PATH).
#pragma once

#include <array>

constexpr int datapath_size = 200;
constexpr int path_count = 5;

// The data directory the user named (with --data or GLIMMERWICK_DATA): when set, the only
// one looked in. Empty when none was named.
extern std::array<char, datapath_size> USERPATH;
// Where USERPATH came from, for messages: "--data" or "GLIMMERWICK_DATA".
extern const char* USERPATH_FROM;

// The data directory of the install the running program belongs to, tried before PATH.
// Empty when it cannot be worked out.
extern std::array<char, datapath_size> EXEPATH;

// The source tree of the build folder the running program lies in, tried after EXEPATH:
// a program started from its build folder finds the pictures wherever it is started from.
// Empty for any other program, an installed one too.
extern std::array<char, datapath_size> SOURCEPATH;

// Works out EXEPATH from the running program's file and the install layout, and SOURCEPATH.
void FindDataFolderBesideProgram();

// Settles where pictures are looked for, before the first is loaded: the folder given
// with --data (data_switch, may be null), else the one in GLIMMERWICK_DATA, else the
// install's data folder beside the running program, then the source tree, then PATH. DATAPATH
// starts at the first of them. A named folder too long for the buffer ends the process with
// status 2.
void FindDataFolders(const char* data_switch);
