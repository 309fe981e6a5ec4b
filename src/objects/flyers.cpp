#include "objects/flyers.h"

#include "render/numeric.h"
#include "stage/game_state.h"

namespace {

// Swoopers and wave flyers fire every 256 ticks, twice as often above level 5.
const int FlyerFirePeriod = 256;
const int FlyerFasterAbove = 5;
const double FlyerTilt = 10.0;  // degrees while locked on

const int SwerveEvery = 16;
const int SwerveUntil = 300;
const double SwerveTurn = 0.5235987755833333;  // radians, a twelfth of the truncated turn
const int FlipEvery = 256;
const int SwooperShotLook = 1;

const double WaveHeight = 800.0;
const double WaveLowest = 400.0;
const double WaveHighest = -800.0;

// A diver stands still at this age and is gone at twice it.
const int DiverTurnAge = 120;
const int DiverEndAge = 240;
const double DiverStep = 0.008333333333333333;  // 1 / 120
const int DiverFirePeriod = 192;
const int DiverFasterAbove = 11;

// While its age is negative a bobber climbs, faster by -age / 16 each tick.
const double BobberRise = 0.0625;
const double BobberBob = 4.0;
const int BobberAimPeriod = 256;
const double BobberTilt = 6.0;

const int SweeperEndAge = 256;
const int SweeperShotLook = 4;
const int SweeperFirePeriod = 32;

const int HopperShotLook = 7;
const int HopperHopBit = 256;
const double HopperClimb = 0.125;
const int HopperFirePeriod = 128;

const int LungerTurnAge = 128;
const double LungerSpeed = 8.0;
const double LungerTilt = -6.0;

}  // namespace

int volley_period(int period, int faster_above) {
  return level > faster_above ? period / 2 : period;
}

void step_swooper(Actor* a, SpriteFrame* f) {
  if (a->type == FlappingSwooper)
    flap(f);
  if (f->a0 % FlipEvery == 0)
    a->vel.y = -a->vel.y;
  if (f->a0 % SwerveEvery == 0 && f->a0 < SwerveUntil) {
    turn_toward(&a->pos, &a->aux, &a->vel, SwerveTurn);
    fire_at_player(SpinBullet, SwooperShotLook, f->a0,
                   volley_period(FlyerFirePeriod, FlyerFasterAbove), EnemyShotSpeed, &a->pos, 1);
  }
  vec_add(&a->pos, &a->vel);
  lock_tilt(a, f, FlyerTilt);
  expire_by_age(a, f);
}

void step_wave_flyer(Actor* a, SpriteFrame* f) {
  a->pos.y = WaveHeight * cos256(f->a0);
  a->pos.x += a->vel.x;
  a->pos.z += a->vel.z;
  a->pos.y = bound_value(a->pos.y, WaveLowest, WaveHighest);
  fire_at_player(SpinBullet, SwooperShotLook, f->a0, volley_period(FlyerFirePeriod, FlyerFasterAbove),
                 EnemyShotSpeed, &a->pos, 1);
  lock_tilt(a, f, -FlyerTilt);
  expire_by_age(a, f);
}

void step_diver(Actor* a, SpriteFrame* f) {
  a->pos.x += a->vel.x;
  const double t = static_cast<double>(f->a0) - DiverTurnAge;
  a->pos.z -= t * a->vel.z * DiverStep;
  a->pos.y -= t * a->vel.y * DiverStep;
  fire_at_player(SpinBullet, SwooperShotLook, f->a0, volley_period(DiverFirePeriod, DiverFasterAbove),
                 EnemyShotSpeed, &a->pos, 1);
  lock_tilt(a, f, FlyerTilt);
  flap(f);
  if (f->a0 > DiverEndAge)
    f->next_type = NoObject;
}

void step_bobber(Actor* a, SpriteFrame* f) {
  if (f->a0 < 0) {
    a->vel.y += f->a0 * BobberRise;
  } else {
    if ((f->a0 - 1) % BobberAimPeriod == 0)
      aim_at_player(&a->pos, &a->vel, -a->vel.z);
    a->pos.y += BobberBob * sin256(4u * static_cast<unsigned>(f->a0));
  }
  vec_add(&a->pos, &a->vel);
  lock_tilt(a, f, BobberTilt);
}

void step_sweeper(Actor* a, SpriteFrame* f) {
  const int h = f->a0 / 2;
  a->pos.x -= sin256(h) * a->vel.x;
  a->pos.z += cos256(h) * a->vel.z;
  fire_at_player(SpinBullet, SweeperShotLook, f->a0, SweeperFirePeriod, EnemyShotSpeed, &a->pos,
                 1);
  f->angle = 0;
  if (f->a0 > SweeperEndAge)
    f->next_type = NoObject;
}

// Flies straight for 256 ticks, then hops for 256 (an arc up and back down,
// sideways only), firing, and so on; the pictures after look are the two
// wing beats, then the two legs of the hop.
void step_hopper(Actor* a, SpriteFrame* f) {
  int frame = 0;
  if ((f->a0 & HopperHopBit) == 0) {
    vec_add(&a->pos, &a->vel);
    frame = (f->a0 & 8) == 0 ? 1 : 0;
  } else {
    const int b = f->a0 & (HopperHopBit - 1);
    if (b == 0)
      a->vel.x = -a->vel.x;
    a->pos.y += (b - 128) * HopperClimb;
    a->pos.x += a->vel.x;
    fire_at_player(SpinBullet, HopperShotLook, f->a0, HopperFirePeriod, EnemyShotSpeed, &a->pos, 0);
    frame = (f->a0 & 64) == 0 ? 3 : 2;
  }
  f->frame_look = wrapping_add(f->frame_look, frame);
  face_travel(a, f);
}

void step_lunger(Actor* a, SpriteFrame* f) {
  if (f->a0 == LungerTurnAge) {
    aim_at_player(&a->pos, &a->vel, LungerSpeed);
    fire_at_player(SpinBullet, HopperShotLook, 1, 1, EnemyShotSpeed, &a->pos, 0);
  }
  vec_add(&a->pos, &a->vel);
  lock_tilt(a, f, LungerTilt);
}
