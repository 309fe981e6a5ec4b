#include "objects/sprite_object.h"

#include "objects/object_types.h"
#include "objects/sprite_destruction.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/sprites.h"
#include "render/texture.h"
#include "stage/game_state.h"

namespace {

// The view cone: 35 and 145 degrees, in the game's truncated radians.
const double ViewConeLeft = 0.6108652381805556;
const double ViewConeRight = 2.5307274153194443;
// Nearer than this a sprite is out of view.
const double NearestInView = 160.0;
// Sprites leave the world beyond this depth, or behind the camera.
const double FarthestDepth = 6000.0;
const double ShadowLevel = 472.0;

void draw_sprite(const Actor* a, const SpriteFrame* f) {
  // A look from the timetable plus an animation offset may fall outside the
  // texture table: such a sprite shows no picture, only its shadow.
  if (f->frame_look >= 0 && f->frame_look < TextureSlots)
    queue_draw(a->pos.x, a->pos.y, a->pos.z, f->width, f->height, f->angle, &f->tint,
               static_cast<int>(texture_table[f->frame_look]), 0);
  draw_shadow(a->pos.x, ShadowLevel, a->pos.z, a->size.x, a->size.x);
}

}  // namespace

int in_view_cone(double x, double z) {
  const double angle = polar_between(0.0, 0.0, x, z).angle;
  return angle > ViewConeLeft && angle < ViewConeRight ? 1 : 0;
}

void run_sprite_object(int slot) {
  Actor* a = &actors[slot];
  SpriteFrame f;
  f.slot = slot;
  f.a0 = a->age;
  a->age = wrapping_increment(f.a0);
  f.next_type = a->type;
  f.frame_look = a->look;
  f.phase_v = a->phase;
  f.hp0 = a->hp;
  f.angle = 0.0;
  f.tint = {1.0, 1.0, 1.0, 1.0};
  f.width = a->size.x;
  f.height = a->size.y;
  f.visible = in_view_cone(a->pos.x, a->pos.z) && a->pos.z > NearestInView;

  const SpriteStep step = object_type_row(a->type)->step.sprite;
  if (step != nullptr)
    step(a, &f);

  if (a->pos.z > FarthestDepth || a->pos.z < 0.0)
    f.next_type = 0;
  if (f.hp0 < 1) {
    destroy_sprite(a, &f);
    f.next_type = 0;
  }
  draw_sprite(a, &f);
  if (f.next_type == 0)
    a->lock_timer = 0;
  a->type = f.next_type;
  a->phase = f.phase_v;
}

void road_ride(Actor* a) {
  if (world_speed == 0.0)
    return;
  a->pos.x -= world_drift;
  a->pos.z -= world_speed;
  vec_add(&a->pos, &a->vel);
}

void flap(SpriteFrame* f) {
  if ((f->a0 & 8) == 0)
    f->frame_look = wrapping_add(f->frame_look, 1);
}

void face_travel(const Actor* a, SpriteFrame* f) { f->width = a->vel.x > 0.0 ? -a->size.x : a->size.x; }

void lock_tilt(const Actor* a, SpriteFrame* f, double k) { f->angle = a->lock_timer > 0 ? k : 0.0; }

void expire_by_age(const Actor* a, SpriteFrame* f) {
  if (f->a0 > 1000 || a->pos.z < 0.0)
    f->next_type = 0;
}

void expire_off_view(SpriteFrame* f) {
  if (f->a0 > 500 || !f->visible)
    f->next_type = 0;
}
