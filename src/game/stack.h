// SPDX-License-Identifier: GPL-3.0-or-later
// Room on the stack for nested games.
#pragma once

// Every game started from the panel runs on top of the one it interrupted, which is never
// unwound: each adds about 1 to 3 kilobytes of stack. When the stack limit is lower than
// about a gigabyte, this runs spiel(argv) on a thread of its own with a gigabyte's stack (or
// as much as the address space has room for), so that a process can nest hundreds of
// thousands of games; otherwise, or where no such thread can be started, on the calling
// thread. Returns when spiel does. Threads started later keep stacks of thread_stapel bytes
// (see thread_stapel_begrenzen).
void auf_grossem_stapel(void (*spiel)(char**), char** argv);

// The stack of every thread but the game's. New threads take their stack size from the
// stack limit: with the limit raised before the start, each search thread would reserve a
// gigabyte, more than a 32-bit process has room for.
constexpr unsigned long thread_stapel = 8ul << 20;

// Makes thread_stapel the stack size of threads started from now on, when the stack limit
// is larger (or unlimited). Does nothing where the C library cannot set it.
void thread_stapel_begrenzen();

// Notes where the calling thread's stack ends, for stapel_rest; called by the game's thread
// at start. Does nothing where the C library cannot tell.
void stapel_vermessen();

// The bytes of stack left below the caller on the thread that stapel_vermessen measured; -1
// on another thread or when it is not known.
long stapel_rest();

// Room the deepest part of a game needs on top of its turn loop: the search, the drawing, the
// display's libraries.
constexpr long stapel_reserve = 1l << 20;

// Whether another game may nest inside this one: false, with one line on standard error,
// when less than stapel_reserve would be left, so that the game refuses a start rather than
// run out of stack where the limit is low (a hard limit, an emulator). True when unknown.
bool raum_fuer_ein_spiel();
