/*
 * Per-type sprite steps that move their actor by its velocity, or along with the road, and free it
 * through expire_off_view. Projectiles fade, spin or trail smoke. The bomb fires once and
 * vanishes. The carrier drops an extra life and turns into a Mover.
 */
#include "objects/road.h"

#include "render/numeric.h"
#include "stage/effects.h"
#include "stage/game_state.h"

namespace {

// Projectiles and pickups fade out over the last 50 of their 500 ticks.
const int FadeStart = 450;
const int FadeEnd = 500;
const double FadePerTick = 0.01;
const double SpinPerTick = 10.0;  // degrees

const int SmokeLook = 17;
const int TrailPeriod = 16;
const int BombSmokePeriod = 8;
const int BombBurstPeriod = 64;
const double BurstShotSpeed = 12.0;

// The carrier sways 30 degrees either way and 128 units sideways, and drops
// its load once it has sunk below this height.
const double CarrierSwayDegrees = 30.0;
const double CarrierSwayWidth = 128.0;
const double CarrierDropLevel = 224.0;
const double TossSpeed = 10.0;
const int EmptyBalloonLook = 39;

void fly_and_fade(Actor* a, SpriteFrame* f) {
  vec_add(&a->pos, &a->vel);
  // At age 460 the alpha is (500 - 460) x 0.01 = 0.4; ages up to 450 stay opaque, and past 500
  // expire_off_view frees the actor.
  f->tint.a = f->a0 > FadeStart ? (FadeEnd - f->a0) * FadePerTick : 1.0;
  expire_off_view(f);
}

}  // namespace

void step_road_obstacle(Actor* a, SpriteFrame* f) {
  road_ride(a);
  f->angle = 0;
  expire_off_view(f);
}

void step_projectile(Actor* a, SpriteFrame* f) { fly_and_fade(a, f); }

void step_spin_bullet(Actor* a, SpriteFrame* f) {
  f->angle = f->a0 * SpinPerTick;
  fly_and_fade(a, f);
}

void step_trail_bullet(Actor* a, SpriteFrame* f) {
  if (f->a0 % TrailPeriod == 0) {
    const Vec3 back = {-a->vel.x, -a->vel.y, -a->vel.z};
    // On every 16th tick, smoke is left drifting against the bullet's travel.
    emit_effect(SmokeLook, f->a0, 1, 64, a->pos, back);
  }
  step_spin_bullet(a, f);
}

void step_burst_bomb(Actor* a, SpriteFrame* f) {
  vec_add(&a->pos, &a->vel);
  if (f->a0 % BombSmokePeriod == 0) {
    const Vec3 still = {0, 0, 0};
    add_effect(EffectAfterImage, SmokeLook, &a->pos, &still, &a->size);
  }
  if (f->a0 % BombBurstPeriod == 0) {
    fire_at_player(TrailBullet, f->frame_look, 1, 1, BurstShotSpeed, &a->pos, 1);
    // Freed in the same tick it fires its volley.
    f->next_type = NoObject;
  }
}

void step_item_carrier(Actor* a, SpriteFrame* f) {
  // aux holds the unswayed path and pos is rebuilt from it each tick, so the sideways sway never
  // accumulates.
  vec_add(&a->aux, &a->vel);
  a->pos = a->aux;
  f->angle = CarrierSwayDegrees * sin256(f->a0);
  // The tilt in whole degrees doubles as a table step; negative steps wrap.
  a->pos.x -= CarrierSwayWidth * sin256(whole_part(f->angle));
  if (a->pos.y > CarrierDropLevel) {
    toss_item(ExtraLife, TossSpeed, &a->pos);
    a->look = EmptyBalloonLook;
    a->vel.y = 0;
    a->vel.z = -world_speed;
    // Becoming a Mover ends this step, so the item drops once; from the next tick the balloon
    // moves with the world toward depth 0.
    f->next_type = Mover;
  }
  expire_off_view(f);
}

void step_drifter(Actor* a, SpriteFrame* f) {
  flap(f);
  face_travel(a, f);
  vec_add(&a->pos, &a->vel);
  f->angle = 0;
  expire_off_view(f);
}

void step_mover(Actor* a, SpriteFrame* f) {
  vec_add(&a->pos, &a->vel);
  f->angle = 0;
  expire_off_view(f);
}
