/*
 * Shared helpers for the sprite steps. They aim from a point at the player or at the toss target
 * through direction_between, and spawn aimed projectiles or tossed items with a sound. They also
 * fill free player shot slots with a line of blast shots and emit after-image effects on a period.
 */
#include "objects/sprite_ops.h"

#include "objects/actors.h"

#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/palette.h"
#include "render/texture.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/shots.h"

namespace {

const Vec3 Zero = {0.0, 0.0, 0.0};
// The muzzle flash shows from this many ticks before each shot...
const int FlashLead = 12;
// ...until the remainder passes this.
const int FlashSpan = 16;
const int MuzzleFlashSlot = 18;
// Items are tossed toward this point.
const Vec3 TossTarget = {0.0, 240.0, 0.0};
const int ExtraLifeLook = 12;
const int CoinLook = 13;
const int SpecialItemLook = 49;
// From this level on every volley holds a second, slower projectile.
const int DoubleVolleyLevel = 7;
const int BlastAge = 89;
const double BlastSpacing = 32.0;
const double BlastSpeed = -10.0;

// A period of 0 counts as 65536, as in on_period.
long long period_of(int period) { return period == 0 ? 65536 : period; }

// The target doubles as the spawned item's aux; the result is always 0.
int toss(int type, int look, double speed, const Vec3* pos) {
  Vec3 difference;
  Vec3 v;
  direction_between(pos, &TossTarget, &difference, &v);
  vec_scale(&v, speed);
  spawn_actor(type, look, 0, pos, &v, &TossTarget);
  play_sound(SndToss);
  return 0;
}

}  // namespace

double aim_at_player(const Vec3* pos, Vec3* vel_out, double speed) {
  Vec3 difference;
  const double distance = direction_between(pos, &player_pos, &difference, vel_out);
  vec_scale(vel_out, speed);
  return distance;
}

int fire_at_player(int type, int look, int age, int period, double speed, const Vec3* pos, int flash) {
  // For period 64 the flash shows when age's remainder is 52 to 63 and again 0 to 3: from 12 ticks
  // before a shot to 3 ticks after it.
  if (flash != 0 && (static_cast<long long>(age) + FlashLead) % period_of(period) < FlashSpan) {
    queue_draw(pos->x, pos->y, pos->z - 16.0, 64.0, 64.0, 0.0, &White,
               static_cast<int>(texture_table[MuzzleFlashSlot]), 0);
  }
  if (!on_period(age, period))
    return 0;
  Vec3 v;
  aim_at_player(pos, &v, speed);
  // Above level 7 the extra projectile keeps the plain speed.
  if (level > DoubleVolleyLevel)
    spawn_actor(type, look, 0, pos, &v, &Zero);
  // The main projectile is sped up by difficulty: 1.2 times at difficulty 1.
  vec_scale(&v, 0.2 * difficulty + 1.0);
  spawn_actor(type, look, 0, pos, &v, &Zero);
  play_sound(SndEnemyFire);
  return 0;
}

int toss_item(int type, double speed, const Vec3* pos) {
  // Any type but Coin shows the extra-life look.
  return toss(type, type == Coin ? CoinLook : ExtraLifeLook, speed, pos);
}

int toss_item_special(int type, double speed, const Vec3* pos) { return toss(type, SpecialItemLook, speed, pos); }

void spread_blast(double x, double y, double z) {
  for (int i = 0; i < ShotSlots; i++) {
    Shot* shot = &player_shots[i];
    // Only free slots are filled, so shots already in flight keep going.
    if (shot->kind != ShotFree)
      continue;
    shot->kind = ShotBlast;
    shot->age = BlastAge;
    // Slot i sits at x + (i - 4) x 32 + 16: slot 0 at x - 112, slot 4 at x + 16.
    shot->pos = {x + (i - 4) * BlastSpacing + 16.0, y, z};
    shot->vel = {0.0, 0.0, BlastSpeed};
  }
}

int emit_effect(int look, int age, int period, double size, Vec3 pos, Vec3 vel) {
  if (!on_period(age, period))
    return 0;
  const Vec3 extent = {size, size, size};
  add_effect(EffectAfterImage, look, &pos, &vel, &extent);
  return 0;
}
