/*
 * Estimates player positions and aim points inside the player's movement box at PlayerDepth.
 * plan_position and dash_position work forward from player_pos a number of ticks ahead.
 * straight_aim and lock_aim turn an actor's position into the box point a shot should start from.
 * Every result passes through in_box, and the results depend on the shared player_pos and
 * ceiling_level.
 */
#include "aim.h"

#include <cmath>

#include "objects/upkeep.h"
#include "stage/game_state.h"
#include "stage/player.h"
#include "stage/shots.h"

static double clamp(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }

Vec3 in_box(double x, double y) {
  return {clamp(x, PlayerLeft, PlayerRight), clamp(y, PlayerTop, PlayerGround), PlayerDepth};
}

double distance2d(const Vec3& a, const Vec3& b) {
  return sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

Vec3 plan_position(int h, int v, int hold, int k) {
  // A diagonal step uses PlayerMove as it is; a straight step is scaled by StraightFactor.
  const double step = (h != 0 && v != 0) ? PlayerMove : PlayerMove * StraightFactor;
  // The player moves for the first hold ticks and then stays where that leaves it.
  const int moving = k < hold ? k : hold;
  return in_box(player_pos.x + h * step * moving, player_pos.y + v * step * moving);
}

Vec3 dash_position(int k) {
  const int out = k < DashForwardTicks ? k : DashForwardTicks;
  // The player goes forward for DashForwardTicks ticks, then back by DashBackStep on each later
  // tick.
  const int back = k > DashForwardTicks ? k - DashForwardTicks : 0;
  return {player_pos.x, PlayerGround, PlayerDepth + DashForwardStep * out - DashBackStep * back};
}

Vec3 straight_aim(const Actor& a, const Vec3& step, double* meet) {
  const double closing = ShotSpeed - step.z;
  // k is the number of ticks until a shot, starting one step past the muzzle, reaches the actor.
  // When the shot gains 1 or less per tick, or the actor is already closer, k is 0 and the actor's
  // current spot is used.
  double k = closing > 1.0 ? (a.pos.z - (PlayerDepth + MuzzleDepth + ShotSpeed)) / closing : 0.0;
  if (k < 0)
    k = 0;
  *meet = k;
  const double x = a.pos.x + k * step.x;
  const double y = a.pos.y + k * step.y;
  const double n = k + 1.0;
  // The aim is divided by the shot's fan growth after n ticks so that the shot ends at x. With a
  // ceiling, y is only lowered by the muzzle drop and not fanned.
  const double px = x / (1.0 + ShotFanX * n);
  const double py = ceiling_level != 0.0
                        ? y - MuzzleDrop
                        : (y - MuzzleDrop + PlayerGround * ShotFanY * n) / (1.0 + ShotFanY * n);
  return in_box(px, py);
}

Vec3 lock_aim(const Actor& a) {
  return in_box(a.pos.x / a.pos.z * PlayerDepth / AimFactorX,
                (a.pos.z - PlayerDepth + a.pos.y) / a.pos.z * PlayerDepth / AimFactorY);
}
