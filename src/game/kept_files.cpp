// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/regular_file.h"
#include "engine/notation/quote.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

#ifdef __EMSCRIPTEN__
// The browser's page keeps the files in its storage, which it writes when told that they
// changed: at once, so that a page closed a moment later has lost nothing.
// clang-format off
EM_JS(void, geaendert, (), {
    if (Module["filesChanged"]) Module["filesChanged"]();
});
// clang-format on
#else
void geaendert() {}
#endif

std::string fehlertext(int fehler) {
    return std::strerror(fehler);
}

// The folder a path lies in, "." for a bare name.
std::string ordner_von(const std::string& pfad) {
    const size_t schnitt = pfad.rfind('/');
    if (schnitt == std::string::npos) return ".";
    return schnitt == 0 ? "/" : pfad.substr(0, schnitt);
}

// Writes all of text to fd; false with errno set.
bool alles_schreiben(int fd, const std::string& text) {
    for (size_t geschrieben = 0; geschrieben < text.size();) {
        const ssize_t n = write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        geschrieben += static_cast<size_t>(n);
    }
    return true;
}

// Flushes a folder's entries (the rename) to the disk; a file system that cannot is no fault.
void ordner_sichern(const std::string& ordner) {
    const int fd = open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Opens the file to append to, as pictures are opened: without blocking (a FIFO without a
// reader would wait for ever), and only when it is a regular file. -1 with *fehler set else.
int oeffnen(const char* datei, struct stat* vorher, int* fehler) {
    if (stat(datei, vorher) == 0 && !S_ISREG(vorher->st_mode)) {
        *fehler = -1;
        return -1;
    }
    const int fd =
        open(datei, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0 || fstat(fd, vorher) != 0) {
        *fehler = errno;
    } else if (!S_ISREG(vorher->st_mode)) {
        *fehler = -1;
    } else {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    if (fd >= 0) close(fd);
    return -1;
}

// Whether the file ends in the middle of a line (a file edited by hand may). Looked at
// through a descriptor of its own: the one appended through cannot read.
bool endet_ohne_zeilenende(const char* datei, off_t laenge) {
    if (laenge <= 0) return false;
    const int fd = open(datei, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    char letztes = '\n';
    const bool mitten = pread(fd, &letztes, 1, laenge - 1) == 1 && letztes != '\n';
    close(fd);
    return mitten;
}

// What went in of a text that could not be written whole comes out again, so that the file
// holds whole texts only. Where even that fails (a device) the part stays; the failure to
// write is reported all the same.
void zurueckschneiden(int fd, off_t laenge) {
    const int egal = ftruncate(fd, laenge);
    static_cast<void>(egal);
}

}  // namespace

lesen_t datei_lesen(const std::string& pfad, size_t max, std::string* inhalt, std::string* warum) {
    inhalt->clear();
    // A FIFO put in the file's place must not stop the game.
    int fehler = 0;
    const int fd = open_regular_file(pfad.c_str(), static_cast<long long>(max), &fehler);
    if (fd < 0 && (fehler == ENOENT || fehler == ENOTDIR)) return lesen_t::fehlt;
    if (fd < 0) {
        *warum = fehler == not_regular ? "not a regular file"
                 : fehler == too_large ? "larger than " + std::to_string(max) + " bytes"
                                       : fehlertext(fehler);
        return lesen_t::fehler;
    }
    lesen_t ergebnis = lesen_t::gelesen;
    char puffer[4096];
    while (ergebnis == lesen_t::gelesen) {
        const ssize_t n = read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *warum = fehlertext(errno);
            ergebnis = lesen_t::fehler;
        } else if (n == 0) {
            break;
        } else if (inhalt->size() + static_cast<size_t>(n) > max) {
            *warum = "larger than " + std::to_string(max) + " bytes";
            ergebnis = lesen_t::fehler;
        } else {
            inhalt->append(puffer, static_cast<size_t>(n));
        }
    }
    close(fd);
    return ergebnis;
}

bool ordner_anlegen(const std::string& ordner, std::string* warum) {
    struct stat st {};
    if (stat(ordner.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        *warum = ordner + " is not a folder";
        return false;
    }
    const std::string oben = ordner_von(ordner);
    if (oben != ordner && !ordner_anlegen(oben, warum)) return false;
    // Only the user reads what the game keeps of them.
    if (mkdir(ordner.c_str(), 0700) != 0 && errno != EEXIST) {
        *warum = "cannot make " + ordner + ": " + fehlertext(errno);
        return false;
    }
    return true;
}

bool datei_ersetzen(const std::string& pfad, const std::string& inhalt, std::string* warum) {
    const std::string ordner = ordner_von(pfad);
    if (!ordner_anlegen(ordner, warum)) return false;
    // Made new (O_EXCL), readable by the user alone: a name that is there is never written.
    std::string neu = pfad + ".new-XXXXXX";
    const int fd = mkostemp(neu.data(), O_CLOEXEC);
    if (fd < 0) {
        *warum = fehlertext(errno);
        return false;
    }
    bool gut = alles_schreiben(fd, inhalt) && fsync(fd) == 0;
    int fehler = gut ? 0 : errno;
    if (close(fd) != 0 && gut) {
        gut = false;
        fehler = errno;
    }
#ifdef __EMSCRIPTEN__
    // The browser's file system finds a file that a rename replaced again once the new one
    // is removed. Removing it first is as safe there: nothing runs between the two calls,
    // and the page writes its storage only after them.
    if (gut) unlink(pfad.c_str());
#endif
    if (gut && rename(neu.c_str(), pfad.c_str()) != 0) {
        gut = false;
        fehler = errno;
    }
    if (!gut) {
        unlink(neu.c_str());
        *warum = fehlertext(fehler);
        return false;
    }
    ordner_sichern(ordner);
    geaendert();
    return true;
}

bool datei_anhaengen(const char* datei, const std::string& text, std::string* warum) {
    struct stat vorher {};
    int fehler = 0;
    const int fd = oeffnen(datei, &vorher, &fehler);
    // The text starts on a line of its own, after a blank one.
    const std::string ganz =
        fd >= 0 && endet_ohne_zeilenende(datei, vorher.st_size) ? "\n\n" + text : text;
    if (fehler == 0 && !alles_schreiben(fd, ganz)) {
        fehler = errno;
        zurueckschneiden(fd, vorher.st_size);
    }
    if (fd >= 0 && close(fd) != 0 && fehler == 0) fehler = errno;
    if (fehler == 0) {
        geaendert();
        return true;
    }
    *warum = fehler < 0 ? "not a regular file" : fehlertext(fehler);
    return false;
}

void reste_entfernen(const std::string& pfad) {
    const size_t schnitt = pfad.rfind('/');
    const std::string name = schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1);
    DIR* ordner = opendir(ordner_von(pfad).c_str());
    if (ordner == nullptr) return;
    const std::string alt = name + ".new";
    bool entfernt = false;
    while (const dirent* e = readdir(ordner)) {
        const std::string n = e->d_name;
        bool rest = n == alt;
        if (n.size() == alt.size() + 7 && n.compare(0, alt.size() + 1, alt + "-") == 0) {
            rest = true;  // and the six letters and digits of mkostemp
            for (size_t i = alt.size() + 1; i < n.size(); i++) {
                rest &= std::isalnum(static_cast<unsigned char>(n[i])) != 0;
            }
        }
        if (!rest) continue;
        const std::string voll = ordner_von(pfad) + "/" + n;
        struct stat st {};
        if (lstat(voll.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(voll.c_str()) == 0) {
            entfernt = true;
        }
    }
    closedir(ordner);
    if (entfernt) geaendert();
}

sperre_t sperre_nehmen(const std::string& pfad, std::string* warum) {
    if (!ordner_anlegen(ordner_von(pfad), warum)) return sperre_t::fehler;
    const int fd =
        open(pfad.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
        *warum = fehlertext(errno);
    } else if (!S_ISREG(st.st_mode)) {
        *warum = "not a regular file";
    } else if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return sperre_t::genommen;  // held, through fd, until the process ends
    } else if (errno == EWOULDBLOCK) {
        close(fd);
        return sperre_t::besetzt;
    } else {
        *warum = fehlertext(errno);
    }
    if (fd >= 0) close(fd);
    return sperre_t::fehler;
}

std::string beiseite_legen(const std::string& pfad, std::string* warum, const char* endung) {
    for (int n = 1; n < 100; n++) {
        const std::string ziel = pfad + endung + (n == 1 ? "" : "." + std::to_string(n));
        // A hard link never replaces a file that is there; the old name goes after.
        if (link(pfad.c_str(), ziel.c_str()) == 0) {
            unlink(pfad.c_str());
            geaendert();
            return ziel;
        }
        if (errno == EEXIST) continue;
        // A file system without hard links: a rename, once the name is seen to be free.
        struct stat st {};
        if (lstat(ziel.c_str(), &st) == 0) continue;
        if (rename(pfad.c_str(), ziel.c_str()) == 0) {
            geaendert();
            return ziel;
        }
        *warum = fehlertext(errno);
        return {};
    }
    *warum = "too many files moved aside already";
    return {};
}

bool datei_da(const std::string& pfad) {
    struct stat st {};
    return lstat(pfad.c_str(), &st) == 0;
}

bool datei_entfernen(const std::string& pfad, std::string* warum) {
    if (unlink(pfad.c_str()) == 0) {
        geaendert();
        return true;
    }
    if (errno == ENOENT || errno == ENOTDIR) return true;
    *warum = fehlertext(errno);
    return false;
}

int lesen_oeffnen(const std::string& pfad, std::string* warum) {
    int fehler = 0;
    const int fd = open_regular_file(pfad.c_str(), 0, &fehler);
    if (fd < 0) *warum = fehler == not_regular ? "not a regular file" : fehlertext(fehler);
    return fd;
}

long stueck_lesen(int fd, char* puffer, size_t n) {
    for (;;) {
        const ssize_t r = read(fd, puffer, n);
        if (r >= 0 || errno != EINTR) return static_cast<long>(r);
    }
}

void lesen_schliessen(int fd) {
    close(fd);
}

std::string pfad_gezeigt(const std::string& pfad) {
    std::string q = zitiert(pfad);
    return q.size() == pfad.size() + 2 && q.compare(1, pfad.size(), pfad) == 0 ? pfad : q;
}

std::string xdg_ordner(const char* variable, const char* standard) {
    const char* wert = std::getenv(variable);
    if (wert != nullptr && wert[0] == '/') return std::string(wert) + "/glimmerwick";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') return {};
    return std::string(home) + "/" + standard + "/glimmerwick";
}
