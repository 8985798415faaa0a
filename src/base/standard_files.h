// SPDX-License-Identifier: GPL-3.0-or-later
// The three standard descriptors made sure of at the start: a program started with one of
// them closed would otherwise hand that number to the first file it opens, and write its
// output or its messages there.
#pragma once

// Opens /dev/null to read on each of standard input, output and error that is closed: a
// write there still fails as on a closed descriptor (EBADF), and no file the program opens
// later takes the number. Before any other file is opened.
void open_standard_files();
