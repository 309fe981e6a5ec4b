#include "stage/camera.h"

#include <cmath>

#include "render/numeric.h"
#include "render/trig.h"
#include "stage/game_state.h"

int last_follow_tick = 0;

static const double FollowStep = 3.0;
static const double FollowSlack = 10.0;
static const double DriftFactor = 0.0625;
static const double RunSpeed = 32.0;

// The follow point trails the player at 3 units per tick. The view turns
// with its height only; sideways the world drifts instead, and while the
// stage tick stands still the world does too.
int follow_camera(int tick) {
  const PolarOffset to_player = polar_between(camera_x, camera_y, player_pos.x, player_pos.y);
  if (to_player.distance > FollowSlack) {
    camera_x += FollowStep * trig_cos(to_player.angle);
    camera_y += FollowStep * trig_sin(to_player.angle);
  }
  if (tick != last_follow_tick) {
    world_drift = camera_x * DriftFactor;
    world_speed = RunSpeed;
  } else {
    world_drift = 0.0;
    world_speed = 0.0;
  }
  last_follow_tick = tick;
  return 0;
}
