# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for Debian's armhf or arm64, with Debian's cross compiler and a sysroot
# unpacked from Debian's packages of that architecture (scripts/cross.sh makes both):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/debian-cross.cmake -DGLIMMERWICK_ARCH=arm64
#         -DGLIMMERWICK_SYSROOT=DIR ...
# Programs run under qemu's user-mode emulation, tests included.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GLIMMERWICK_ARCH GLIMMERWICK_SYSROOT)

if(GLIMMERWICK_ARCH STREQUAL "arm64")
  set(CMAKE_SYSTEM_PROCESSOR aarch64)
  set(_glimmerwick_triplet aarch64-linux-gnu)
  set(_glimmerwick_qemu qemu-aarch64)
elseif(GLIMMERWICK_ARCH STREQUAL "armhf")
  set(CMAKE_SYSTEM_PROCESSOR arm)
  set(_glimmerwick_triplet arm-linux-gnueabihf)
  set(_glimmerwick_qemu qemu-arm)
  # GCC notes where the argument passing changed in GCC 7.1; that matters only beside
  # objects from older compilers, and everything here comes from one.
  set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
else()
  message(FATAL_ERROR "GLIMMERWICK_ARCH must be armhf or arm64, not '${GLIMMERWICK_ARCH}'")
endif()
if(NOT IS_DIRECTORY "${GLIMMERWICK_SYSROOT}/usr/lib/${_glimmerwick_triplet}")
  message(FATAL_ERROR "GLIMMERWICK_SYSROOT '${GLIMMERWICK_SYSROOT}' holds no ${GLIMMERWICK_ARCH} libraries")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${_glimmerwick_triplet}-g++)
set(CMAKE_SYSROOT "${GLIMMERWICK_SYSROOT}")
set(CMAKE_LIBRARY_ARCHITECTURE ${_glimmerwick_triplet})

# Libraries, headers and CMake packages come from the sysroot only; build tools from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CMAKE_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_SYSROOT}/usr/lib/${_glimmerwick_triplet}/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")

find_program(_glimmerwick_qemu_path ${_glimmerwick_qemu} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${CMAKE_CURRENT_LIST_DIR}/emulate.sh;${_glimmerwick_qemu_path};${CMAKE_SYSROOT}")
