#include "objects/figures.h"

#include "objects/actors.h"
#include "objects/object_types.h"
#include "objects/sprite_destruction.h"
#include "objects/sprite_object.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/palette.h"
#include "render/sprites.h"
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

}  // namespace

void run_model_object(int slot) {
  Actor* a = &actors[slot];
  FigureFrame f;
  f.a0 = a->age;
  a->age = wrapping_increment(f.a0);
  f.next_type = a->type;
  f.model = a->look;
  f.angle = 0.0;

  Vec3 difference;
  Vec3 unit;
  const double from_player = direction_between(&a->pos, &player_pos, &difference, &unit);
  f.visible = in_view_cone(a->pos.x, a->pos.z) && from_player < FarthestShown &&
              (world_speed != 0.0 || a->pos.z >= NearestStanding);

  const ObjectTypeRow* row = object_type_row(a->type);
  const FigureStep step = row->step.figure != nullptr ? row->step.figure : step_road_figure;
  step(a, &f);

  if (f.visible) {
    const double lift = from_player > ShrinkFrom ? (from_player - ShrinkFrom) * LiftRate : 0.0;
    queue_draw(a->pos.x, a->pos.y + lift, a->pos.z, shrink_factor(from_player) * a->size.x,
               shrink_factor(a->pos.z) * a->size.y, f.angle, &White, f.model, DrawModel);
  }

  if (a->hp >= 1) {
    a->type = f.next_type;
    return;
  }
  destroy_figure(a, f.next_type);
  a->type = 0;
}

void step_road_figure(Actor* a, FigureFrame* f) {
  road_ride(a);
  if (f->a0 > OldestFigure || a->pos.z < NearestFigure)
    f->next_type = 0;
}

void step_spinning_figure(Actor* a, FigureFrame* f) {
  f->angle = f->a0 * static_cast<double>(SpinRate) + SpinStart;
  step_road_figure(a, f);
}

void step_tethered_figure(Actor* a, FigureFrame* f) {
  tether_steps(a, f->a0);
  f->model = TetherModel;
  f->visible = 1;
}
