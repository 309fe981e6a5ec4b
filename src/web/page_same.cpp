// What the browser tests read of the page to hold it to the desktop.
#include <emscripten.h>

#include "render/trig_sweep.h"

extern "C" {
// The fingerprint of the game's own sine, cosine and arc tangent.
EMSCRIPTEN_KEEPALIVE const char* page_trig_hash() { return trig_sweep_hash(); }
}
