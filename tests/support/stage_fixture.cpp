/*
 * Resets the stage world for a test, with the player fed from held_controls, which tests change
 * between ticks.
 */
#include "stage_fixture.h"

#include "objects/actors.h"
#include "objects/game_start.h"
#include "stage/game_state.h"
#include "stage/player.h"
#include "stage/shots.h"
#include "world_setup.h"

PlayerControls held_controls;

static void read_held(PlayerControls* out) { *out = held_controls; }

void reset_stage_state() {
  set_up_stage_world();
  held_controls = PlayerControls{};
  set_control_source(read_held);
  start_game(0);
}

void run_player(int count, int demo) {
  // stage_tick is passed through update_player, each call returning the tick the next call gets.
  for (int i = 0; i < count; i++)
    stage_tick = update_player(stage_tick, demo);
}

int shots_in_flight() {
  int n = 0;
  for (const Shot& s : player_shots)
    n += s.kind != ShotFree;
  return n;
}
