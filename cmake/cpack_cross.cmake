# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack in a cross build: dpkg-shlibdeps, which cpack starts, takes the device's
# architecture from the environment, and with it the device's objdump and library folders.
set(ENV{DEB_HOST_ARCH} "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
