/*
 * Shared setup for the stage tests: reset_stage_state rebuilds the sine tables, loads the built-in
 * schedule, zeroes the actor, shot and effect tables and their counters, routes player controls to
 * held_controls so a test presses buttons by assignment, and starts game 0. run_player steps the
 * player through ticks; shots_in_flight counts busy shot slots.
 */
#include "stage_fixture.h"

#include <cstring>

#include "objects/actors.h"
#include "render/numeric.h"
#include "stage/camera.h"
#include "stage/effects.h"
#include "stage/game_start.h"
#include "stage/game_state.h"
#include "stage/player.h"
#include "stage/schedule.h"
#include "stage/shots.h"

PlayerControls held_controls;

static void read_held(PlayerControls* out) { *out = held_controls; }

void reset_stage_state() {
  build_sine_tables();
  use_builtin_schedule();
  memset(actors, 0, sizeof actors);
  memset(player_shots, 0, sizeof player_shots);
  memset(effects, 0, sizeof effects);
  effect_cursor = 0;
  next_slot_hint = 0;
  last_dispatch_tick = 0;
  player_contact = 0;
  shot_cooldown = 0;
  last_follow_tick = 0;
  coins = 0;
  held_controls = PlayerControls{};
  set_control_source(read_held);
  start_game(0);
}

// Each call's returned tick becomes stage_tick for the next one.
void run_player(int count, int demo) {
  for (int i = 0; i < count; i++)
    stage_tick = update_player(stage_tick, demo);
}

int shots_in_flight() {
  int n = 0;
  for (const Actor& s : player_shots)
    n += s.type != ShotFree;
  return n;
}
