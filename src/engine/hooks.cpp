// SPDX-License-Identifier: GPL-3.0-or-later
#include "hooks.h"

such_hooks_t such_hooks;
