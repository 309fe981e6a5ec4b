#include "stage/shots.h"

#include <cmath>
#include <cstdio>

#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/palette.h"
#include "render/texture.h"
#include "stage/game_state.h"
#include "stage/player_box.h"

Actor player_shots[ShotSlots];
int lock_list[LockListSize];
int lock_count = 0;
int lock_cursor = 0;

static const int StraightStartAge = 30;
static const int LastShotAge = 90;      // freed after the update in which age exceeded it
static const int HomingStraightTicks = 10;  // a homing shot flies straight this long
static const int LockHoldTicks = 180;
static const int StraightSprite = 11;
static const int HomingSprite = 10;
static const double ShotWidth = 80.0;
static const double ShotHeight = 48.0;
// A shot starts at the player or where a blast spreads (an object, nearer
// than the far depth of 6000) and flies for at most 92 ticks, each of its
// velocity's parts at most ShotSpeed: it never gets this far.
static const double ShotReach = 100000.0;
// The unlit disc model, drawn as the shot's glow.
static const int GlowModel = 0x1004E;

int fire_player_shot(double x, double y, double z) {
  const double vx = player_pos.x * ShotFanX;
  const double vy = ceiling_level != 0.0 ? 0.0 : (player_pos.y - PlayerGround) * ShotFanY;
  int entry = 0;
  while (entry < ShotSlots && player_shots[entry].type != ShotFree)
    entry++;
  play_sound(SndShot);
  if (entry == ShotSlots)
    return ShotSlots;

  Actor& shot = player_shots[entry];
  int kind;
  if (lock_cursor < lock_count && lock_cursor >= 0) {
    const int target = lock_list[lock_cursor] & (ActorSlots - 1);
    lock_cursor++;
    shot.lock_timer = target;  // the target's slot
    shot.age = 0;
    Actor& locked = actors[target];
    locked.lock_timer = locked.lock_timer > 0 ? LockHoldTicks : 0;
    kind = ShotHoming;
  } else {
    // The list is used up: empty it for new locks.
    lock_count = 0;
    lock_cursor = 0;
    shot.age = StraightStartAge;
    kind = ShotStraight;
  }
  shot.pos = {x, y, z};
  shot.vel = {vx, vy, ShotSpeed};
  shot.type = kind;
  return entry;
}

static void draw_shot_sprite(const Actor& shot, int sprite) {
  queue_draw(shot.pos.x, shot.pos.y, shot.pos.z - 10.0, ShotWidth, ShotHeight, 10.0 * shot.age,
             &White, static_cast<int>(texture_table[sprite]), 0);
}

// After its first ticks a homing shot turns toward its target every tick;
// once the target is gone or its lock has run out it flies on straight.
static void steer_homing_shot(Actor& shot) {
  const Actor& target = actors[shot.lock_timer & (ActorSlots - 1)];
  if (shot.age > HomingStraightTicks) {
    Vec3 difference;
    Vec3 unit;
    direction_between(&shot.pos, &target.pos, &difference, &unit);
    vec_scale(&unit, ShotSpeed);
    shot.vel = unit;
  }
  if (target.lock_timer < 1)
    shot.type = ShotStraight;
  draw_shot_sprite(shot, HomingSprite);
}

static double glow_blue(int kind) {
  switch (kind) {
    case ShotStraight:
      return 0.2;
    case ShotHoming:
      return 0.1;
    default:
      return 0.8;
  }
}

int update_player_shots(int tick) {
  for (Actor& shot : player_shots) {
    if (shot.type == ShotFree)
      continue;
    if (shot.type == ShotStraight)
      draw_shot_sprite(shot, StraightSprite);
    else if (shot.type == ShotHoming)
      steer_homing_shot(shot);
    vec_add(&shot.pos, &shot.vel);
    if (shot.type != ShotBlast) {
      const Rgba glow = {1.0, (tick & 1) == 0 ? 0.4 : 0.2, glow_blue(shot.type), 1.0};
      queue_draw(shot.pos.x, shot.pos.y, shot.pos.z, ShotWidth, ShotHeight, 10.0 * shot.age,
                 &glow, GlowModel, DrawModel);
    }
    const int age = shot.age;
    shot.age = wrapping_increment(age);
    if (age > LastShotAge)
      shot.type = ShotFree;
  }
  return ShotSlots;
}

static int out_of(double v, double most) { return !(std::fabs(v) <= most); }

int check_shots_in_flight(char* why, int size) {
  const size_t n = static_cast<size_t>(size);
  for (int i = 0; i < ShotSlots; i++) {
    const Actor& shot = player_shots[i];
    const Vec3& p = shot.pos;
    const Vec3& v = shot.vel;
    if (shot.type < ShotFree || shot.type > ShotDeflected)
      snprintf(why, n, "player shot %d is of type %d, no shot's", i + 1, shot.type);
    else if (shot.type == ShotFree)
      continue;  // all of it is written when it is fired
    else if (shot.age < 0 || shot.age > LastShotAge + 1)
      snprintf(why, n, "player shot %d is %d ticks old, a flying shot 0 to %d", i + 1, shot.age,
               LastShotAge + 1);
    else if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z))
      snprintf(why, n, "player shot %d has a position that is not a number", i + 1);
    else if (out_of(p.x, ShotReach) || out_of(p.y, ShotReach) || out_of(p.z, ShotReach))
      snprintf(why, n, "player shot %d is at %g %g %g, out of a shot's reach", i + 1, p.x, p.y, p.z);
    else if (out_of(v.x, ShotSpeed) || out_of(v.y, ShotSpeed) || out_of(v.z, ShotSpeed))
      snprintf(why, n, "player shot %d flies %g %g %g a tick, faster than a shot", i + 1, v.x, v.y, v.z);
    else if (shot.type == ShotHoming && (shot.lock_timer < 0 || shot.lock_timer >= ActorSlots))
      snprintf(why, n, "player shot %d is locked on slot %d, not 0 to %d", i + 1, shot.lock_timer,
               ActorSlots - 1);
    else
      continue;
    return 0;
  }
  return 1;
}
