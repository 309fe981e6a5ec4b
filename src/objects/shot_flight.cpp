#include "objects/shot_flight.h"

#include "objects/actors.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/palette.h"
#include "render/texture.h"
#include "stage/shots.h"

static_assert(LockSlots == ActorSlots, "a lock names an actor slot");

namespace {

const int HomingStraightTicks = 10;  // a homing shot flies straight this long
const int LockHoldTicks = 180;
const int StraightSprite = 11;
const int HomingSprite = 10;
const double ShotWidth = 80.0;
const double ShotHeight = 48.0;
// The unlit disc model, drawn as the shot's glow.
const int GlowModel = 0x1004E;

// A shot fired homing holds its target's lock while it flies; a lock that
// has already run out is not renewed.
void renew_fired_locks() {
  for (const Shot& shot : player_shots) {
    if (shot.kind != ShotHoming || shot.age != 0)
      continue;
    Actor& locked = actors[shot.target & (ActorSlots - 1)];
    locked.lock_timer = locked.lock_timer > 0 ? LockHoldTicks : 0;
  }
}

void draw_shot_sprite(const Shot& shot, int sprite) {
  queue_draw(shot.pos.x, shot.pos.y, shot.pos.z - 10.0, ShotWidth, ShotHeight, 10.0 * shot.age,
             &White, static_cast<int>(texture_table[sprite]), 0);
}

// After its first ticks a homing shot turns toward its target every tick;
// once the target is gone or its lock has run out it flies on straight.
void steer_homing_shot(Shot& shot) {
  const Actor& target = actors[shot.target & (ActorSlots - 1)];
  if (shot.age > HomingStraightTicks) {
    Vec3 difference;
    Vec3 unit;
    direction_between(&shot.pos, &target.pos, &difference, &unit);
    vec_scale(&unit, ShotSpeed);
    shot.vel = unit;
  }
  if (target.lock_timer < 1)
    shot.kind = ShotStraight;
  draw_shot_sprite(shot, HomingSprite);
}

double glow_blue(int kind) {
  switch (kind) {
    case ShotStraight:
      return 0.2;
    case ShotHoming:
      return 0.1;
    default:
      return 0.8;
  }
}

}  // namespace

int update_player_shots(int tick) {
  renew_fired_locks();
  for (Shot& shot : player_shots) {
    if (shot.kind == ShotFree)
      continue;
    if (shot.kind == ShotStraight)
      draw_shot_sprite(shot, StraightSprite);
    else if (shot.kind == ShotHoming)
      steer_homing_shot(shot);
    vec_add(&shot.pos, &shot.vel);
    if (shot.kind != ShotBlast) {
      const Rgba glow = {1.0, (tick & 1) == 0 ? 0.4 : 0.2, glow_blue(shot.kind), 1.0};
      queue_draw(shot.pos.x, shot.pos.y, shot.pos.z, ShotWidth, ShotHeight, 10.0 * shot.age,
                 &glow, GlowModel, DrawModel);
    }
    const int age = shot.age;
    shot.age = wrapping_increment(age);
    if (age > LastShotAge)
      shot.kind = ShotFree;
  }
  return ShotSlots;
}
