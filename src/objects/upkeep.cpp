/*
 * Runs one actor's upkeep for a tick: it finds the volume for the actor's hit shape, tests the
 * player position against it to set player_contact, then tests each live player shot to cost hit
 * points or send the shot back, and last tries lock-on. The changes go into shared state: score,
 * difficulty, the lock list and the actor's hp and lock_timer. HitNone actors skip all three
 * steps.
 */
#include "objects/upkeep.h"

#include "objects/actors.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/numeric.h"
#include "stage/game_state.h"
#include "stage/player.h"
#include "stage/shots.h"

namespace {

// clang-format off
const HitVolume hit_volumes[HitShapeCount] = {
  {0, 0},      // 0 HitNone: skipped before this table is read
  {128, 0},    // 1 HitSphere
  {64, 0},     // 2 HitSmallSphere
  {0, 0},      // 3
  {0, 0},      // 4
  {0, 0},      // 5
  {128, 512},  // 6 HitTallCylinder
  {128, 256},  // 7 HitCylinder
  {64, 128},   // 8 HitSmallCylinder
};
// clang-format on
static_assert(HitSmallCylinder == HitShapeCount - 1, "a hit shape without a volume");

// Each deflection adds these score and difficulty amounts, even for a blast that goes through.
const int DeflectScore = 300;
const double DeflectDifficulty = 0.002;
const int DeflectSpread = 60;
const double DeflectRise = -30.0;
const double DeflectBack = -30.0;

const int LockTime = 120;

void touch_player(const Actor* a) {
  switch (reaction_of(a)) {
    case ReactTarget:
    case ReactArmoured:
    case ReactHardTarget:
    case ReactShield: player_contact = ContactHarm; break;
    case ReactProjectile: player_contact = ContactProjectile; break;
    case ReactPickup: player_contact = a->type == ExtraLife ? ContactExtraLife : ContactCoin; break;
    default: break;
  }
}

// Armour and shields send the shot back, up and to a random side; a blast
// goes through.
void deflect(Shot* shot) {
  difficulty += DeflectDifficulty;
  score += DeflectScore;
  if (shot->kind == ShotBlast)
    return;
  shot->kind = ShotDeflected;
  // random_signed gives -16383..16384 and C++ keeps the remainder's sign, so the sideways speed
  // falls in -59..59.
  shot->vel = {static_cast<double>(random_signed() % DeflectSpread), DeflectRise, DeflectBack};
  play_sound(SndRicochet);
}

void take_hit(Actor* a, Shot* shot) {
  switch (reaction_of(a)) {
    case ReactTarget:
    case ReactHardTarget:
      // The tink sounds only when the actor survives: at hp 1 the hit drops it to 0 without one.
      if (a->hp > 1)
        play_sound(SndTink);
      a->hp -= 1;
      // A freed shot fails the kind test in every later upkeep, so it hits one actor only.
      shot->kind = ShotFree;
      break;
    case ReactArmoured:
      a->hp -= 1;
      deflect(shot);
      break;
    case ReactShield: deflect(shot); break;
    default: break;
  }
}

void try_lock(Actor* a, int slot) {
  // A non-negative lock_timer keeps a locked actor from being added twice.
  if (lock_count >= LockListSize || a->lock_timer >= 0 || reaction_of(a) != ReactTarget)
    return;
  // Behind or level with the camera an actor has no projection.
  if (a->pos.z <= 0.0 || player_pos.z == 0.0)
    return;
  // Asked the other way round, a position that is not a number never locks.
  if (!(aim_offset(&a->pos, &player_pos) < LockRadius))
    return;
  a->lock_timer = LockTime;
  lock_list[lock_count] = slot;
  lock_count += 1;
  play_sound(SndLockOn);
}

}  // namespace

HitVolume hit_volume_of(int hit_shape) {
  if (hit_shape < 0 || hit_shape >= HitShapeCount)
    return {0, 0};
  return hit_volumes[hit_shape];
}

int within_volume(const Vec3* pos, const Vec3* point, HitVolume v) {
  // A half_height of 0 marks a sphere, so HitSmallSphere {64, 0} is a plain distance test against
  // 64.
  if (v.half_height == 0.0)
    return within_distance(pos, point, v.radius);
  return within_cylinder(pos, point, v.radius, v.half_height);
}

double aim_offset(const Vec3* target, const Vec3* player) {
  // For a player at (10, 20, 100) the aim projects to (0.09, 0.16).
  const double aim_x = AimFactorX * player->x / player->z;
  const double aim_y = AimFactorY * player->y / player->z;
  const double x = target->x / target->z;
  const double y = (target->z - player->z + target->y) / target->z;
  return polar_between(aim_x, aim_y, x, y).distance;
}

int actor_upkeep(int slot) {
  Actor* a = &actors[slot];
  const int shape = hit_shape_of(a);
  if (shape == HitNone)
    return 0;
  const HitVolume v = hit_volume_of(shape);
  if (within_volume(&a->pos, &player_pos, v))
    touch_player(a);
  for (int i = 0; i < ShotSlots; i++) {
    Shot* shot = &player_shots[i];
    // Deflected shots fail this test, so a sent-back shot never strikes again.
    if (shot->kind != ShotStraight && shot->kind != ShotHoming && shot->kind != ShotBlast)
      continue;
    if (within_volume(&a->pos, &shot->pos, v))
      take_hit(a, shot);
  }
  try_lock(a, slot);
  return 0;
}
