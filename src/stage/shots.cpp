/*
 * Fires the player's shots into the first free of eight slots: a homing shot while unused locks
 * remain between lock_cursor and lock_count, otherwise a straight one, which also empties the lock
 * list. check_shots_in_flight tests a table of shots against the limits a flying shot keeps.
 * carry_shots and take_carried_shots convert between that table and the fixed 144-byte records of
 * a replay.
 */
#include "stage/shots.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "stage/game_state.h"
#include "stage/player_box.h"

Shot player_shots[ShotSlots];
int lock_list[LockListSize];
int lock_count = 0;
int lock_cursor = 0;

static const int StraightStartAge = 30;
// A shot starts at the player or where a blast spreads (an object, nearer
// than the far depth of 6000) and flies for at most 92 ticks, each of its
// velocity's parts at most ShotSpeed: it never gets this far.
static const double ShotReach = 100000.0;

// The velocity comes from the player's position, not from x, y and z. With the player at x 100 and
// y 300 and no ceiling, vx is 20 and vy is (300-400)*0.1 = -10.
int fire_player_shot(double x, double y, double z) {
  const double vx = player_pos.x * ShotFanX;
  const double vy = ceiling_level != 0.0 ? 0.0 : (player_pos.y - PlayerGround) * ShotFanY;
  int entry = 0;
  while (entry < ShotSlots && player_shots[entry].kind != ShotFree)
    entry++;
  play_sound(SndShot);
  // The sound has already played even when no slot is free; the lock list is then left untouched.
  if (entry == ShotSlots)
    return ShotSlots;

  Shot& shot = player_shots[entry];
  int kind;
  if (lock_cursor < lock_count && lock_cursor >= 0) {
    // The mask keeps the target within 0 to 63, so a stored 70 names slot 6.
    shot.target = lock_list[lock_cursor] & (LockSlots - 1);
    lock_cursor++;
    shot.age = 0;
    kind = ShotHoming;
  } else {
    // The list is used up: empty it for new locks.
    lock_count = 0;
    lock_cursor = 0;
    // Starting at 30, a straight shot passes LastShotAge, and is freed, 30 updates sooner than a
    // homing shot.
    shot.age = StraightStartAge;
    kind = ShotStraight;
  }
  shot.pos = {x, y, z};
  shot.vel = {vx, vy, ShotSpeed};
  shot.kind = kind;
  return entry;
}

// The negated test also counts NaN as out of range, because any comparison with NaN is false.
static int out_of(double v, double most) { return !(std::fabs(v) <= most); }

// The first shot that breaks a rule writes why and stops the scan with 0; free entries are skipped
// without any test.
int check_shots_in_flight(char* why, int size) {
  const size_t n = static_cast<size_t>(size);
  for (int i = 0; i < ShotSlots; i++) {
    const Shot& shot = player_shots[i];
    const Vec3& p = shot.pos;
    const Vec3& v = shot.vel;
    if (shot.kind < ShotFree || shot.kind > ShotDeflected)
      snprintf(why, n, "player shot %d is of type %d, no shot's", i + 1, shot.kind);
    else if (shot.kind == ShotFree)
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
    else if (shot.kind == ShotHoming && (shot.target < 0 || shot.target >= LockSlots))
      snprintf(why, n, "player shot %d is locked on slot %d, not 0 to %d", i + 1, shot.target,
               LockSlots - 1);
    else
      continue;
    return 0;
  }
  return 1;
}

// Where each field of a shot lies in its carried record.
static const int CarriedKindAt = 0;
// The gaps between these offsets are left zero by the memset in carry_shots.
static const int CarriedAgeAt = 8;
static const int CarriedTargetAt = 24;
static const int CarriedPosAt = 48;
static const int CarriedVelAt = 72;

// Copying into a local table first lets shots be any bytes that hold a table of Shot, aligned or
// not. out must hold ShotSlots*CarriedShotBytes bytes.
void carry_shots(const void* shots, unsigned char* out) {
  Shot table[ShotSlots];
  memcpy(table, shots, sizeof table);
  memset(out, 0, ShotSlots * CarriedShotBytes);
  for (const Shot& shot : table) {
    memcpy(out + CarriedKindAt, &shot.kind, sizeof shot.kind);
    memcpy(out + CarriedAgeAt, &shot.age, sizeof shot.age);
    memcpy(out + CarriedTargetAt, &shot.target, sizeof shot.target);
    memcpy(out + CarriedPosAt, &shot.pos, sizeof shot.pos);
    memcpy(out + CarriedVelAt, &shot.vel, sizeof shot.vel);
    out += CarriedShotBytes;
  }
}

// All eight records are read before the one copy into shots.
void take_carried_shots(const unsigned char* in, void* shots) {
  Shot table[ShotSlots];
  for (Shot& shot : table) {
    memcpy(&shot.kind, in + CarriedKindAt, sizeof shot.kind);
    memcpy(&shot.age, in + CarriedAgeAt, sizeof shot.age);
    memcpy(&shot.target, in + CarriedTargetAt, sizeof shot.target);
    memcpy(&shot.pos, in + CarriedPosAt, sizeof shot.pos);
    memcpy(&shot.vel, in + CarriedVelAt, sizeof shot.vel);
    in += CarriedShotBytes;
  }
  memcpy(shots, table, sizeof table);
}
