#include "objects/figures.h"

#include "objects/actors.h"
#include "objects/sprite_object.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/palette.h"
#include "render/sprites.h"
#include "stage/effects.h"
#include "stage/game_state.h"

namespace {

// Figures farther than this from the player are hidden (all but the
// tethered one), and shrink to nothing there.
const double FarthestShown = 5000.0;
// Beyond this, in depth or from the player, a figure shrinks toward the limit.
const double ShrinkFrom = 4000.0;
const double ShrinkRate = 0.001;
const double LiftRate = 0.2;
// With the road standing still, figures nearer than this are hidden.
const double NearestStanding = 400.0;
const int OldestFigure = 1000;
const double NearestFigure = 100.0;
const double GroundLevel = 480.0;
// A fallen tall figure lies this wide for its height.
const double FallenWidth = 0.8;
const int SpinRate = 5;
const int SpinStart = 30;

// The tethered figure: circles its parent, lunges at the player, comes back.
const int TetherCircling = 240;
const int TetherReturn = 384;
const int TetherLast = 510;
const double TetherLungeSpeed = 40.0;
const int TetherModel = 0x10009;
const Vec3 TetherRest = {-200.0, -200.0, 0.0};
const Vec3 TetherLunging = {-128.0, 0.0, 0.0};

void tether_steps(Actor* a, int a0) {
  const Actor* parent = linked_actor(a);
  Vec3 tether = TetherRest;
  if (a0 < TetherCircling) {
    if (parent->type == 0)
      a->hp = 0;
    const unsigned int turn = 4u * static_cast<unsigned int>(a0);
    a->pos.x = cos256(turn) * a->aux.x + parent->pos.x;
    a->pos.y = parent->pos.y + a->aux.y;
    a->pos.z = sin256(turn) * a->aux.x + parent->pos.z;
    if ((a0 + 24) % 64 == 0)
      play_sound(SndEnemyFire);
  } else {
    if (a0 == TetherCircling)
      aim_at_player(&a->pos, &a->vel, TetherLungeSpeed);
    if (a0 < TetherReturn) {
      vec_add(&a->pos, &a->vel);
      tether = TetherLunging;
    } else {
      vec_sub(&a->pos, &a->vel);
    }
    if (a0 > TetherLast)
      a->hp = 0;
  }
  vec_add(&tether, &parent->pos);
  draw_line(&a->pos, &tether, &White);
}

// Far figures shrink to nothing at 5000, in depth and from the player, and
// stay at nothing beyond: a negative scale would draw them inside out.
double shrink_factor(double distance) {
  if (distance <= ShrinkFrom)
    return 1.0;
  return distance < FarthestShown ? (FarthestShown - distance) * ShrinkRate : 0.0;
}

void fall_flat(Actor* a) {
  a->size.x = FallenWidth * a->size.y;
  a->pos.y = GroundLevel - a->size.y;
}

// Rewards by the type the figure has at its end: 0 when it left the road in
// the same tick, which pays as a plain figure.
void destroy_figure(Actor* a, int t) {
  switch (t) {
    case TallFigure: {
      difficulty += 0.01;
      score += 2000 * level;
      fall_flat(a);
      const int look = (random_signed() & 7) != 0 ? 60 : 64;
      add_effect(EffectBurst, look, &a->pos, &a->vel, &a->size);
      play_sound(SndBigExplosion);
      return;
    }
    case ArmouredTallFigure:
      difficulty += 0.04;
      difficulty += 0.01;
      score += 8000 * level;
      score += 2000 * level;
      fall_flat(a);
      add_effect(EffectBurst, 64, &a->pos, &a->vel, &a->size);
      play_sound_or_cut(SndBigExplosion, 1);
      return;
    case ArmouredFigure:
    case SpinningFigure:
      score += 8000 * level;
      break;
    default:
      break;
  }
  score += 2000 * level;
  play_sound(SndExplosion);
  add_effect(EffectBurst, 60, &a->pos, &a->vel, &a->size);
}

}  // namespace

void run_model_object(int slot) {
  Actor* a = &actors[slot];
  const int a0 = a->age;
  a->age = wrapping_increment(a0);
  int t = a->type;
  int model = a->look;
  double angle = 0.0;

  Vec3 difference;
  Vec3 unit;
  const double from_player = direction_between(&a->pos, &player_pos, &difference, &unit);
  int visible = in_view_cone(a->pos.x, a->pos.z) && from_player < FarthestShown &&
                (world_speed != 0.0 || a->pos.z >= NearestStanding);

  if (t == TetheredFigure) {
    tether_steps(a, a0);
    model = TetherModel;
    visible = 1;
  } else {
    if (t == SpinningFigure)
      angle = a0 * static_cast<double>(SpinRate) + SpinStart;
    road_ride(a);
    if (a0 > OldestFigure || a->pos.z < NearestFigure)
      t = 0;
  }

  if (visible) {
    const double lift = from_player > ShrinkFrom ? (from_player - ShrinkFrom) * LiftRate : 0.0;
    queue_draw(a->pos.x, a->pos.y + lift, a->pos.z, shrink_factor(from_player) * a->size.x,
               shrink_factor(a->pos.z) * a->size.y, angle, &White, model, DrawModel);
  }

  if (a->hp >= 1) {
    a->type = t;
    return;
  }
  destroy_figure(a, t);
  a->type = 0;
}
