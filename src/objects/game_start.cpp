#include "objects/game_start.h"

#include "objects/actors.h"
#include "objects/trail_boss.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/schedule.h"
#include "stage/shots.h"

// A large positive start, so that the scenery's divisions and masks never
// see a negative scroll.
static const int SceneryScrollStart = 1 << 30;
static const Vec3 PlayerStart = {0.0, 400.0, 240.0};
static const double StartWorldSpeed = 32.0;

int start_game(int first_stage) {
  lives = 3;
  level = 1;
  score = first_stage;  // the last digit counts continues from here
  fade_level = 100.0;
  difficulty = 2.0 * first_stage;
  player_pos = PlayerStart;
  camera_x = PlayerStart.x;
  camera_y = PlayerStart.y;
  phase_ticks = 0;
  world_speed = StartWorldSpeed;
  world_drift = 0.0;
  start_stage(first_stage);
  return 0;
}

// The player, its shots, the score and the camera carry over to the new stage.
int start_stage(int s) {
  caption_phase = 0;
  player_phase = 2;
  stage = s;
  stage_tick = 0;
  ceiling_level = 0.0;
  scenery_scroll = SceneryScrollStart;
  lock_count = 0;
  lock_cursor = 0;
  clear_stage_actors();
  return 0;
}

int clear_stage_actors() {
  rewind_schedule();
  for (Actor& a : actors)
    a.type = 0;
  for (Effect& e : effects)
    e.kind = EffectNone;
  for (Vec3& p : position_history)
    p = {0.0, 0.0, 0.0};
  return 0;
}
