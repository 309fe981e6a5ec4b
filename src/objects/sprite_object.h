// The frame every Sprite actor goes through each tick, and the small shared
// steps the per-type steps use; with the shared operations of sprite_ops.h.
#pragma once
#include "objects/actors.h"
#include "objects/sprite_ops.h"

// Working values of one run of the sprite frame.
struct SpriteFrame {
  int slot;
  int a0;          // age before this run
  int next_type;   // written back into type at the end; 0 frees the slot
  int frame_look;  // texture slot drawn this tick
  int phase_v;     // written back into phase at the end
  int hp0;         // hit points at the start of the run
  double angle;    // degrees
  Rgba tint;
  double width;    // negative mirrors the picture
  double height;
  int visible;
};

// One per-type step, run as the middle of the frame.
typedef void (*SpriteStep)(Actor* a, SpriteFrame* f);

// Runs the sprite in slot, also in a frozen pass (see update_actors).
void run_sprite_object(int slot);

// 1 when (x, z) lies within the camera's view cone (35 to 145 degrees
// around the origin, exclusive), else 0. Figures use the same cone.
int in_view_cone(double x, double z);

// Shared steps.
void road_ride(Actor* a);
void flap(SpriteFrame* f);
void face_travel(const Actor* a, SpriteFrame* f);
void lock_tilt(const Actor* a, SpriteFrame* f, double k);
void expire_by_age(const Actor* a, SpriteFrame* f);
void expire_off_view(SpriteFrame* f);

