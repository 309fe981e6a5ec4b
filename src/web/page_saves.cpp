#include "web/page_saves.h"

#include <emscripten.h>

#include "driver/game_mode.h"
#include "driver/mode.h"
#include "driver/prefs_start.h"
#include "driver/startup.h"

// The mode after the last pass: a game ends on the pass that leaves it for
// the ranking or for the title.
static int mode_before = 0;

// Hands the files to the page's script, which stores them.
static void store_files() {
  EM_ASM({
    if (Module.braxelStore)
      Module.braxelStore();
  });
}

void save_after_pass() {
  const int mode = current_mode & ModeMask;
  const int ended = mode != mode_before && (mode == AfterRanking || mode == AttractReset);
  mode_before = mode;
  if (!ended)
    return;
  save_prefs();
  store_files();
}

// The page is hidden (closing 0) or closed (closing 1): the record, and on
// closing a game under way, as the desktop writes them when it ends.
extern "C" EMSCRIPTEN_KEEPALIVE void page_save(int closing) {
  if (closing)
    shut_down();
  else
    save_prefs();
  store_files();
}
