// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/web/page.h"

#include <emscripten.h>

// The page's own script (web/glimmerwick.js) sizes the canvas; a page without it ignores this.
EM_JS(void, tell_page_scale, (int scale), {
    if (Module["setScale"]) Module["setScale"](scale);
});

void page_scale(int scale) { tell_page_scale(scale > 1 ? scale : 0); }
