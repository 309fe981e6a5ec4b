#include "objects/gunships.h"

#include <cmath>

#include "objects/flyers.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/numeric.h"
#include "stage/game_state.h"

namespace {

const int SmokeLook = 17;
const int FlashLook = 18;
const int ExhaustPeriod = 8;
const double ExhaustSize = 64.0;
const double ExhaustDrop = 192.0;  // below the sprite's centre

// Gunship: flies in, glides, hovers opening and closing its shell, backs off
// and leaves.
const double GunshipApproachSpeed = 30.0;
const double GunshipLeaveSpeed = 20.0;
const int GunshipGlideAge = 100;
const int GunshipHoverAge = 120;
const int GunshipBackOffAge = 600;
const int GunshipLeaveAge = 620;
const int GunshipEndAge = 800;
const double GunshipNearest = 100.0;
const int GunshipCycle = 128;
const int GunshipShotLook = 1;
const Rgba GunshipShade = {0.4, 0.4, 0.4, 1.0};
const int GunshipClosed = 81;
const int GunshipHalfOpen = 82;
const int GunshipOpen = 83;
const int KeepReaction = -1;

// The shell's moves within each hover cycle: when a0 + offset is a multiple
// of the cycle, the gunship shows look from the next tick on and, while its
// core is bare, can be hit and locked.
struct ShellMove {
  int offset;
  int look;
  int reaction;
};

// clang-format off
const ShellMove shell_moves[] = {
//  offset  look              reaction
  {  24,    GunshipHalfOpen,  KeepReaction},
  {  16,    GunshipOpen,      ReactTarget},
  { -16,    GunshipHalfOpen,  ReactShield},
  { -24,    GunshipClosed,    KeepReaction},
};
// clang-format on

// Hoverer: flies in decelerating, hovers with side steps, leaves.
const int HoverFrom = 120;
const int HoverUntil = 600;
const int HoverArrived = 100;
const double HoverLeaveSpeed = 20.0;
const int HoverEndAge = 700;
const int HoverStepEvery = 128;
const int HoverBobEvery = 64;
const int HoverStepRange = 10;
const int HoverShotLook = 3;

// Armoured carrier: stops at age 128, leaves from age 512.
const int CarrierStopAge = 128;
const int CarrierLeaveAge = 512;
const double CarrierLeaveSpeed = 10.0;
const int CarrierEndAge = 700;
const double CarrierFlashSize = 256.0;

// Weaver: swings sideways while its cosine is beyond +-0.5, stands and fires
// in between.
const double WeaverStill = 0.5;
const int WeaverShotLook = 5;
const int WeaverFirePeriod = 16;
const double WeaverShotSpeed = 12.0;


// Loose segments and floaters fire plain bullets.
const int BulletLook = 6;
const double BulletSpeed = 8.0;
const int BulletPeriod = 256;
const int SegmentFasterAbove = 9;
const int FloaterFasterAbove = 8;
const int FloaterTurnAge = 128;
const double FloaterSpeed = 30.0;
const double FloaterExhaustDrop = 32.0;

bool multiple_of(long long value, int period) { return value % period == 0; }

void emit_exhaust(const Actor* a, int a0, double drop, const Vec3* drift) {
  const Vec3 at = {a->pos.x, a->pos.y + drop, a->pos.z};
  emit_effect(SmokeLook, a0, ExhaustPeriod, ExhaustSize, at, *drift);
}

void hover_gunship(Actor* a, SpriteFrame* f) {
  for (const ShellMove& move : shell_moves) {
    if (!multiple_of(static_cast<long long>(f->a0) + move.offset, GunshipCycle))
      continue;
    a->look = move.look;
    if (move.reaction != KeepReaction)
      set_reaction(a, move.reaction);
  }
  fire_at_player(SpinBullet, GunshipShotLook, f->a0, GunshipCycle, EnemyShotSpeed, &a->pos, 1);
  if (f->a0 >= GunshipBackOffAge) {
    f->phase_v = GunshipBackOff;
    vec_scale(&a->vel, -1.0);
  }
}

}  // namespace

void step_gunship(Actor* a, SpriteFrame* f) {
  switch (a->phase) {
    case GunshipApproach:
      a->pos.z -= GunshipApproachSpeed;
      if (f->a0 >= GunshipGlideAge)
        f->phase_v = GunshipGlide;
      break;
    case GunshipGlide:
      vec_add(&a->pos, &a->vel);
      if (f->a0 >= GunshipHoverAge)
        f->phase_v = GunshipHover;
      break;
    case GunshipHover:
      hover_gunship(a, f);
      break;
    case GunshipBackOff:
      vec_add(&a->pos, &a->vel);
      if (f->a0 >= GunshipLeaveAge)
        f->phase_v = GunshipLeave;
      break;
    case GunshipLeave:
      a->pos.z += GunshipLeaveSpeed;
      if (f->a0 >= GunshipEndAge)
        f->phase_v = GunshipGlide;
      break;
  }
  f->angle = 0;
  if (f->a0 > GunshipEndAge || a->pos.z < GunshipNearest)
    f->next_type = NoObject;
  f->tint = GunshipShade;
}

void step_hoverer(Actor* a, SpriteFrame* f) {
  const int a0 = f->a0;
  if (a0 > HoverFrom && a0 < HoverUntil) {
    a->vel.z = 0;
    if (a0 % HoverStepEvery == 0)
      a->vel.x = random_signed() % HoverStepRange;
    if (a0 % HoverBobEvery == 0)
      a->vel.y = -a->vel.y;
    fire_at_player(SpinBullet, HoverShotLook, a0, HoverStepEvery, EnemyShotSpeed, &a->pos, 1);
  } else if (a0 < HoverArrived) {
    a->vel.z = static_cast<double>((static_cast<long long>(a0) - HoverFrom) / 2);
  } else {
    a->vel.z = HoverLeaveSpeed;
  }
  vec_add(&a->pos, &a->vel);
  if ((a0 & 4) == 0)
    f->frame_look = wrapping_add(f->frame_look, 1);
  f->angle = 0;
  if (a0 > HoverEndAge)
    f->next_type = NoObject;
}

void step_armoured_carrier(Actor* a, SpriteFrame* f) {
  if (f->a0 == CarrierStopAge) {
    a->vel.z = 0;
    a->vel.y = 0;
  }
  if (f->a0 == CarrierLeaveAge)
    a->vel.z += CarrierLeaveSpeed;
  if (a->param1 != f->hp0) {
    // Hit since the last tick: clang and flash.
    play_sound(SndClang);
    const Vec3 at = {a->pos.x, a->pos.y, a->pos.z + 10};
    const Vec3 away = {0, 0, 1};
    emit_effect(FlashLook, 1, 1, CarrierFlashSize, at, away);
  }
  a->param1 = f->hp0;
  vec_add(&a->pos, &a->vel);
  f->angle = 0;
  if (f->a0 > CarrierEndAge)
    f->next_type = NoObject;
}

void step_weaver(Actor* a, SpriteFrame* f) {
  double swing = cos256(f->a0);
  if (swing > -WeaverStill && swing < WeaverStill)
    swing = 0;
  a->pos.x += swing * a->aux.x + a->vel.x;
  a->pos.y -= sin256(2u * static_cast<unsigned>(f->a0)) * a->aux.y;
  a->pos.z += a->vel.z;
  if (swing == 0) {
    fire_at_player(TrailBullet, WeaverShotLook, f->a0, WeaverFirePeriod, WeaverShotSpeed, &a->pos,
                   1);
    f->frame_look = wrapping_add(f->frame_look, -1);
  } else {
    const Vec3 drift = {-a->vel.x, -a->vel.y - 2, -a->vel.z};
    emit_exhaust(a, f->a0, ExhaustDrop, &drift);
  }
  f->angle = 0;
  expire_by_age(a, f);
}

void step_loose_segment(Actor* a, SpriteFrame* f) {
  if (f->a0 == 0) {
    aim_at_player(&a->pos, &a->vel, -a->vel.z);
    a->vel.y = 0;
  }
  const Vec3 drift = {-a->vel.x, -a->vel.y - 2, -a->vel.z};
  emit_exhaust(a, f->a0, ExhaustDrop, &drift);
  fire_at_player(Bullet, BulletLook, f->a0, volley_period(BulletPeriod, SegmentFasterAbove),
                 BulletSpeed, &a->pos, 0);
  flap(f);
  face_travel(a, f);
  vec_add(&a->pos, &a->vel);
  f->angle = 0;
  expire_off_view(f);
}

void step_floater(Actor* a, SpriteFrame* f) {
  if (f->a0 == FloaterTurnAge)
    aim_at_player(&a->pos, &a->vel, FloaterSpeed);
  // Half a volley period ahead of its age; the wrap at the int limit keeps
  // every multiple of the (power of two) period.
  const int fire_age = static_cast<int>(static_cast<unsigned>(f->a0) + 128u);
  fire_at_player(Bullet, BulletLook, fire_age, volley_period(BulletPeriod, FloaterFasterAbove),
                 BulletSpeed, &a->pos, 0);
  const Vec3 drift = {-a->vel.x, -a->vel.y, -a->vel.z};
  emit_exhaust(a, f->a0, FloaterExhaustDrop, &drift);
  vec_add(&a->pos, &a->vel);
  // Nose-on while travelling more in depth than sideways.
  if (std::fabs(a->vel.x) < std::fabs(a->vel.z))
    f->frame_look = wrapping_add(f->frame_look, 1);
  face_travel(a, f);
  expire_off_view(f);
}
