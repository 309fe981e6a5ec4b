// The type table, built from the rows of objects/type_list.h: what spawning
// gives an actor (hit points, traits, size, the age rule), the step its kind
// runs for it, what it leaves when destroyed, its role and flags.
#pragma once
#include "objects/actors.h"
#include "objects/controllers.h"
#include "objects/figures.h"
#include "objects/sprite_object.h"

// Starting hit points: base + T(scaled) + [level > 9] x level_bonus + U x u.
// T(k) is the whole part of (0.2 x difficulty + 1) x k, U that of
// (0.1 x difficulty + 1) x 9.
struct HitPoints {
  int base;
  int scaled;
  int level_bonus;
  int u;
};

constexpr HitPoints hit_points(int base, int scaled, int level_bonus, int u) {
  return {base, scaled, level_bonus, u};
}

// The step of the type, filled for its kind only.
struct TypeStep {
  FigureStep figure;
  SpriteStep sprite;
  ControllerStep controller;
};

struct DestructionRow;  // objects/sprite_destruction.h

struct ObjectTypeRow {
  int number;  // the type; 0 for the row of types outside the list
  int kind;
  int hit_shape;
  int reaction;
  HitPoints hp;
  Vec3 size;
  int age_rule;
  TypeStep step;
  const DestructionRow* destruction;  // 0 for controllers, never destroyed
  int role;
  int flags;
};

// The row of a type; types outside 1..LastObjectType get row 0: a plain
// sprite with no step of its own.
const ObjectTypeRow* object_type_row(int type);
int starting_hit_points(const HitPoints* hp);
