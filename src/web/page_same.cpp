// Replays in the page, and what the browser tests read of it to hold it to
// the desktop.
#include "web/page_same.h"

#include <emscripten.h>

#include <cstdio>

#include "driver/capture.h"
#include "driver/game_mode.h"
#include "driver/mode.h"
#include "driver/world.h"
#include "render/trig_sweep.h"
#include "replay/file.h"
#include "viewer/play.h"
#include "replay/record.h"
#include "viewer/view.h"
#include "stage/schedule.h"

// 1 while a replay opened in the page is watched instead of the game.
static int viewing = 0;

int page_view_pass(Uint32* wait) {
  if (!viewing)
    return 0;
  if (replay_view_pass(wait))
    return 1;
  // Back to the game as the page started it: the world the replay's start
  // made is dropped, the page's own timetable is in force again.
  viewing = 0;
  count_captures_by(nullptr);
  reset_world();
  load_stage_schedule();
  mode_step(AttractReset);
  return 1;
}

// The last PassCostCount passes' costs, a ring.
static const int PassCostCount = 8192;
static float pass_costs[PassCostCount];
static int passes_timed = 0;

void note_pass_cost(double ms) {
  pass_costs[passes_timed % PassCostCount] = static_cast<float>(ms);
  passes_timed++;
}

extern "C" {
EMSCRIPTEN_KEEPALIVE int page_passes_timed() { return passes_timed; }
// The cost of pass n (counted from 0), while it is among the last kept.
EMSCRIPTEN_KEEPALIVE double page_pass_cost(int n) { return pass_costs[n % PassCostCount]; }

// Watches the replay file at path (the page's script puts it there): 0, the
// viewer's code 1 or 2 (the reason on the console), or 3 while a game is
// under way (it is left to end first).
EMSCRIPTEN_KEEPALIVE int page_open_replay(const char* path) {
  if (viewing || recording_under_way())
    return 3;
  char error[2 * ReplayErrorSize];
  const int opened = open_replay_view(path, error, sizeof error);
  if (opened != 0) {
    fprintf(stderr, "%s\n", error);
    return opened;
  }
  viewing = 1;
  return 0;
}

// Pictures of chosen frames into the page's files, as BRAXEL_CAPTURE does on
// the desktop: 1 when the request is of its form.
EMSCRIPTEN_KEEPALIVE int page_capture(const char* request) { return set_capture_request(request); }

EMSCRIPTEN_KEEPALIVE int page_viewing() { return viewing; }
// Whether the watched replay has played to its end (its last picture holds).
EMSCRIPTEN_KEEPALIVE int page_replay_over() { return viewing && playback_over(); }

// The fingerprint of the game's own sine, cosine and arc tangent.
EMSCRIPTEN_KEEPALIVE const char* page_trig_hash() {
  static char hash[TrigHashSize];
  trig_sweep_hash(hash);
  return hash;
}
}
