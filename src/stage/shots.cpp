#include "stage/shots.h"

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
