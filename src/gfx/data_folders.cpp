// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pictures are looked for before the fixed list: a folder the user names, or the
// data folder of the install the running program belongs to.
#include "gfx/data_folders.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gfx/image.h"

// The data folder relative to the folder the program is installed in, set by the build
// from the install layout ("../share/glimmerwick" for bin/ and share/).
#ifndef GLIMMERWICK_DATA_FROM_BIN
#define GLIMMERWICK_DATA_FROM_BIN "../share/glimmerwick"
#endif

std::array<char, datapath_size> USERPATH = {};
const char* USERPATH_FROM = "";
std::array<char, datapath_size> EXEPATH = {};
std::array<char, datapath_size> SOURCEPATH = {};

namespace {

// Copies text into a data directory's buffer; false when it does not fit.
bool set_path(std::array<char, datapath_size>* to, const char* text) {
    const size_t n = strlen(text);
    if (n >= to->size()) return false;
    memcpy(to->data(), text, n + 1);
    return true;
}

// The source tree, when the program (resolved) lies inside the build folder (resolved too).
void find_source_tree(const char* exe) {
    SOURCEPATH.fill('\0');
#if defined(GLIMMERWICK_BUILD_TREE) && defined(GLIMMERWICK_SOURCE_TREE)
    char build[4096];
    if (realpath(GLIMMERWICK_BUILD_TREE, build) == nullptr) return;
    const size_t n = strlen(build);
    if (strncmp(exe, build, n) != 0 || exe[n] != '/') return;
    if (!set_path(&SOURCEPATH, GLIMMERWICK_SOURCE_TREE)) SOURCEPATH.fill('\0');
#else
    (void)exe;
#endif
}

}  // namespace

// The install's data folder seen from the running program's own file: its folder, then the
// relative path, with each "NAME/.." step taken out so that messages read plainly (the
// program's path comes resolved, so no step passes through a link).
void FindDataFolderBesideProgram() {
    EXEPATH.fill('\0');
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return;
    exe[n] = '\0';
    find_source_tree(exe);
    char* slash = strrchr(exe, '/');
    if (slash == nullptr) return;
    *slash = '\0';
    for (const char* rel = GLIMMERWICK_DATA_FROM_BIN; *rel != '\0';) {
        const char* end = strchr(rel, '/');
        const size_t len = end ? static_cast<size_t>(end - rel) : strlen(rel);
        if (len == 2 && rel[0] == '.' && rel[1] == '.') {
            char* last = strrchr(exe, '/');
            if (last != nullptr) *last = '\0';  // "" stands for the root
        } else if (!(len == 1 && rel[0] == '.') && len > 0) {
            const size_t have = strlen(exe);
            if (have + 1 + len >= sizeof exe) return;
            exe[have] = '/';
            memcpy(exe + have + 1, rel, len);
            exe[have + 1 + len] = '\0';
        }
        rel += len;
        if (*rel == '/') rel++;
    }
    if (!set_path(&EXEPATH, exe)) EXEPATH.fill('\0');  // too long to use: left out
}

void FindDataFolders(const char* data_switch) {
    const char* named = data_switch;
    USERPATH_FROM = "--data";
    if (named == nullptr) {
        named = getenv("GLIMMERWICK_DATA");
        USERPATH_FROM = "GLIMMERWICK_DATA";
        if (named != nullptr && named[0] == '\0') named = nullptr;
    }
    USERPATH.fill('\0');
    EXEPATH.fill('\0');
    SOURCEPATH.fill('\0');
    if (named != nullptr) {
        if (named[0] == '\0' || !set_path(&USERPATH, named)) {
            fprintf(stderr, "The data folder given by %s is %s\n", USERPATH_FROM,
                    named[0] == '\0' ? "empty" : "too long");
            exit(2);
        }
        DATAPATH = USERPATH;
        return;
    }
    FindDataFolderBesideProgram();
    if (EXEPATH[0] != '\0') DATAPATH = EXEPATH;
}
