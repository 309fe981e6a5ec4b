// One row per object type: kind, collision traits, starting hit points and
// size, what the spawn age means, and the per-type step of Sprite types.
#pragma once
#include "objects/sprite_object.h"

// What spawn_actor does with its age argument.
enum AgeRule {
  AgeIsAge = 0,      // age = argument
  AgeAlsoPhase = 1,  // age = phase = argument (types 40, 53..58)
  AgeToPhase = 2     // phase = argument, age = 0 (types 49..52)
};

// Starting hit points: base + T(scaled) + [level > 9] x level_bonus + U x u.
// T(k) is the whole part of (0.2 x difficulty + 1) x k, U that of
// (0.1 x difficulty + 1) x 9.
struct HitPoints {
  int base;
  int scaled;
  int level_bonus;
  int u;
};

struct ObjectTypeRow {
  int kind;
  int hit_shape;
  int reaction;
  HitPoints hp;
  Vec3 size;
  int age_rule;
  SpriteStep step;  // Sprite types only; 0 = no step of its own
};

// The row of a type; types outside 1..58 get the default row.
const ObjectTypeRow* object_type_row(int type);
int starting_hit_points(const HitPoints* hp);
