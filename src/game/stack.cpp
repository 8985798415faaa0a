// SPDX-License-Identifier: GPL-3.0-or-later
#include "stack.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace {

// The lowest address of the measured thread's stack, null when it is not known.
const char* stapel_unten = nullptr;
pthread_t haupt_thread;

}  // namespace

void stapel_vermessen() {
#if defined(__GLIBC__)
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return;
    void* adresse = nullptr;
    size_t groesse = 0;
    if (pthread_attr_getstack(&attr, &adresse, &groesse) == 0 && adresse != nullptr) {
        stapel_unten = static_cast<const char*>(adresse);
        haupt_thread = pthread_self();
        // Where the process's first stack ends at the mapping below it rather than at the
        // limit (the size falls short of the limit by more than the environment above the
        // stack), the kernel keeps a gap of 256 pages free above that mapping, which the
        // stack cannot grow into. A thread's stack is its mapping, no more.
        rlimit grenze{};
        if (gettid() == getpid() &&
            (getrlimit(RLIMIT_STACK, &grenze) != 0 || grenze.rlim_cur == RLIM_INFINITY ||
             groesse + (64u << 10) < grenze.rlim_cur)) {
            stapel_unten += 256 * sysconf(_SC_PAGESIZE);
        }
    }
    pthread_attr_destroy(&attr);
#endif
}

long stapel_rest() {
    if (stapel_unten == nullptr || !pthread_equal(pthread_self(), haupt_thread)) return -1;
    // The frame's own address: a sanitizer may keep a local variable elsewhere.
    const char* hier = static_cast<const char*>(__builtin_frame_address(0));
    return hier > stapel_unten ? static_cast<long>(hier - stapel_unten) : 0;
}

bool raum_fuer_ein_spiel() {
    const long rest = stapel_rest();
    if (rest < 0 || rest >= stapel_reserve) return true;
    std::fprintf(stderr,
                 "glimmerwick: no room left on the stack for another game inside this one; "
                 "exit and start again to play on\n");
    return false;
}

void thread_stapel_begrenzen() {
#if defined(__GLIBC__)
    rlimit grenze{};
    if (getrlimit(RLIMIT_STACK, &grenze) != 0) return;
    if (grenze.rlim_cur != RLIM_INFINITY && grenze.rlim_cur <= thread_stapel) return;
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return;
    if (pthread_attr_setstacksize(&attr, thread_stapel) == 0) pthread_setattr_default_np(&attr);
    pthread_attr_destroy(&attr);
#endif
}

#ifndef __EMSCRIPTEN__
namespace {

constexpr rlim_t gewuenscht = rlim_t{1} << 30;

struct auftrag_t {
    void (*spiel)(char**);
    char** argv;
};

extern "C" void* spiel_laufen(void* p) {
    const auto* auftrag = static_cast<const auftrag_t*>(p);
    auftrag->spiel(auftrag->argv);
    return nullptr;
}

// Starts spiel on a thread of a gigabyte's stack, or of half that and so on while the
// address space has no room for it, down to the stack the main thread has anyway.
bool auf_eigenem_faden(const auftrag_t* auftrag, rlim_t jetzt, pthread_t* faden) {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    bool gestartet = false;
    for (rlim_t groesse = gewuenscht; !gestartet && groesse > jetzt; groesse /= 2) {
        gestartet =
            pthread_attr_setstacksize(&attr, groesse) == 0 &&
            pthread_create(faden, &attr, spiel_laufen, const_cast<auftrag_t*>(auftrag)) == 0;
    }
    pthread_attr_destroy(&attr);
    return gestartet;
}

}  // namespace
#endif

void auf_grossem_stapel(void (*spiel)(char**), char** argv) {
    thread_stapel_begrenzen();  // the limit may have been raised before this start
#ifndef __EMSCRIPTEN__
    // A page's program has its own stack, which a thread would not share with the page.
    rlimit grenze{};
    if (getrlimit(RLIMIT_STACK, &grenze) == 0 && grenze.rlim_cur != RLIM_INFINITY &&
        grenze.rlim_cur < gewuenscht) {
        const auftrag_t auftrag{spiel, argv};
        pthread_t faden;
        if (auf_eigenem_faden(&auftrag, grenze.rlim_cur, &faden)) {
            pthread_join(faden, nullptr);
            return;
        }
    }
#endif
    spiel(argv);
}
