// SPDX-License-Identifier: GPL-3.0-or-later
// A plugin for qemu's user-mode emulator that counts the guest instructions a program runs,
// for comparing builds of the engine for the device without the device:
//   qemu-arm -plugin ./qemu_count.so,out=FILE PROGRAM ...   writes the count to FILE at exit
// (to standard error without out=). Each translated block adds its instruction count to one
// counter every time it runs, in the generated code itself. The counter is shared and not
// atomic, so the count is exact for a program on one thread only.
//
// It uses qemu's plugin interface of version 1 (qemu 4.2 to 7.2, as Debian 12 has it), whose
// few calls are declared here: Debian ships the emulator without its plugin header.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

extern "C" {

using qemu_plugin_id_t = std::uint64_t;
struct qemu_info_t;
struct qemu_plugin_tb;
enum qemu_plugin_op { QEMU_PLUGIN_INLINE_ADD_U64 };

void qemu_plugin_register_vcpu_tb_trans_cb(qemu_plugin_id_t id,
                                           void (*cb)(qemu_plugin_id_t, qemu_plugin_tb*));
void qemu_plugin_register_vcpu_tb_exec_inline(qemu_plugin_tb* tb, qemu_plugin_op op, void* ptr,
                                              std::uint64_t imm);
std::size_t qemu_plugin_tb_n_insns(const qemu_plugin_tb* tb);
void qemu_plugin_register_atexit_cb(qemu_plugin_id_t id, void (*cb)(qemu_plugin_id_t, void*),
                                    void* userdata);

__attribute__((visibility("default"))) extern const int qemu_plugin_version;
const int qemu_plugin_version = 1;

}  // extern "C"

namespace {

std::uint64_t gezaehlt = 0;
char ausgabe[4096] = "";

void uebersetzt(qemu_plugin_id_t, qemu_plugin_tb* tb) {
    qemu_plugin_register_vcpu_tb_exec_inline(tb, QEMU_PLUGIN_INLINE_ADD_U64, &gezaehlt,
                                             qemu_plugin_tb_n_insns(tb));
}

void am_ende(qemu_plugin_id_t, void*) {
    std::FILE* f = ausgabe[0] ? std::fopen(ausgabe, "w") : stderr;
    if (!f) {
        std::fprintf(stderr, "qemu_count: cannot write %s\n", ausgabe);
        return;
    }
    std::fprintf(f, "instructions %llu\n", static_cast<unsigned long long>(gezaehlt));
    if (f != stderr) std::fclose(f);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int qemu_plugin_install(qemu_plugin_id_t id,
                                                                          const qemu_info_t*,
                                                                          int argc, char** argv) {
    for (int i = 0; i < argc; i++) {
        if (std::strncmp(argv[i], "out=", 4) == 0 && std::strlen(argv[i] + 4) < sizeof ausgabe) {
            std::strcpy(ausgabe, argv[i] + 4);
        } else {
            std::fprintf(stderr, "qemu_count: unknown argument %s (only out=FILE)\n", argv[i]);
            return -1;
        }
    }
    qemu_plugin_register_vcpu_tb_trans_cb(id, uebersetzt);
    qemu_plugin_register_atexit_cb(id, am_ende, nullptr);
    return 0;
}
