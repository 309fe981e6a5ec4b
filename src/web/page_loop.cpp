#include "web/page_loop.h"

#include <emscripten.h>

#include "driver/entry.h"
#include "driver/mode.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "stage/game_state.h"
#include "web/page_same.h"
#include "web/page_saves.h"

// The browser's animation frames come at the screen's rate; the game's come
// every FramePeriodMs. A frame of the browser's runs the game's when its
// time has come, so the game keeps its own speed on any screen.
static double next_frame_at = 0.0;
// Passes run, for the page and its tests (the game's frame_number stands
// still while a press is awaited or the game is paused).
static int passes_run = 0;
// When running late by more than this, the game's clock starts again from
// now instead of catching up (a hidden tab, a slow machine).
static const double LateLimitMs = 100.0;

static void page_frame() {
  const double now = emscripten_get_now();
  if (now < next_frame_at)
    return;
  next_frame_at += FramePeriodMs;
  if (next_frame_at < now - LateLimitMs)
    next_frame_at = now + FramePeriodMs;
  Uint32 wait = 0;
  passes_run++;
  const double started = emscripten_get_now();
  if (!page_view_pass(&wait)) {
    loop_pass(&wait);
    save_after_pass();
  }
  note_pass_cost(emscripten_get_now() - started);
}

void run_page_loop() {
  next_frame_at = emscripten_get_now();
  emscripten_set_main_loop(page_frame, 0, 1);
}

// What the page and its tests read of the game.
extern "C" {
EMSCRIPTEN_KEEPALIVE int page_passes() { return passes_run; }
EMSCRIPTEN_KEEPALIVE int page_frame_number() { return frame_number; }
EMSCRIPTEN_KEEPALIVE int page_mode() { return current_mode; }
EMSCRIPTEN_KEEPALIVE int page_score() { return score; }
EMSCRIPTEN_KEEPALIVE int page_coins() { return coins; }
EMSCRIPTEN_KEEPALIVE int page_music_loaded() { return music_loaded(); }
// A gamepad was connected: browsers show a gamepad to the page only once a
// button of it has been pressed, long after the game looked for one.
EMSCRIPTEN_KEEPALIVE void page_gamepad_connected() { open_joystick(); }
// The direction the game reads (keys and stick): 3 * vertical + horizontal.
EMSCRIPTEN_KEEPALIVE int page_direction() {
  int vertical = 0;
  int horizontal = 0;
  read_direction(&vertical, &horizontal);
  return 3 * vertical + horizontal;
}
// Whether the game reads the key of a stored code as held (as the record
// stores keys, whatever this page's SDL calls them).
EMSCRIPTEN_KEEPALIVE int page_key_down(int stored) { return key_down(stored); }
}
