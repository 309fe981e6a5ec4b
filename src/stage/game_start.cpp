/*
 * Sets the shared globals for a new game. start_game ends by calling start_stage, so the stage,
 * its tick and the ceiling are reset there.
 */
#include "stage/game_start.h"

#include "stage/game_state.h"

int start_game(int first_stage) {
  lives = 3;
  level = 1;
  score = first_stage;  // the last digit counts continues from here
  fade_level = 100.0;
  difficulty = 2.0 * first_stage;
  player_pos = {0.0, 400.0, 240.0};
  camera_x = 0.0;
  camera_y = 400.0;
  world_speed = 32.0;
  world_drift = 0.0;
  start_stage(first_stage);
  return 0;
}

int start_stage(int s) {
  player_phase = 2;
  stage = s;
  stage_tick = 0;
  ceiling_level = 0.0;
  clear_stage_actors(0);
  return 0;
}

int clear_stage_actors(int) { return 0; }

// For example 50 gives 0.5, and 100 or 250 give 1.0.
void set_fade(int percent) { fade_level = percent >= 100 ? 1.0 : percent * 0.01; }
