/*
 * Builds the type table at compile time by expanding each row of the type list into an
 * ObjectTypeRow, behind a fallback row 0. Static asserts then check that the rows are complete and
 * in order, and that each row's step and destruction suit its kind. object_type_row sends any type
 * outside the list to row 0. starting_hit_points turns a row's HitPoints into the points an actor
 * spawns with under the current difficulty and level.
 */
#include "objects/object_types.h"

#include <cstddef>

#include "objects/flyers.h"
#include "objects/formations.h"
#include "objects/gunships.h"
#include "objects/road.h"
#include "objects/sprite_destruction.h"
#include "objects/trail_boss.h"
#include "render/numeric.h"
#include "stage/game_state.h"

namespace {

constexpr Vec3 Small = {64, 64, 64};
constexpr Vec3 Medium = {128, 128, 128};
constexpr Vec3 Large = {256, 256, 256};
constexpr Vec3 Tall = {128, 400, 128};
constexpr Vec3 Upright = {128, 256, 128};
constexpr Vec3 Narrow = {64, 128, 128};
constexpr Vec3 CarrierSize = {128, 256, 256};

// A row names its step whatever its kind; each kind's step has a type of its own.
constexpr TypeStep type_step(FigureStep s) { return {s, nullptr, nullptr}; }
constexpr TypeStep type_step(SpriteStep s) { return {nullptr, s, nullptr}; }
constexpr TypeStep type_step(ControllerStep s) { return {nullptr, nullptr, s}; }
// A row with no step leaves all three empty, so run_sprite_object runs only the frame's shared
// parts for it.
constexpr TypeStep type_step(std::nullptr_t) { return {nullptr, nullptr, nullptr}; }

constexpr const DestructionRow* destruction_of(const DestructionRow& row) { return &row; }
constexpr const DestructionRow* destruction_of(std::nullptr_t) { return nullptr; }

// Drops the name and look columns; step and destruction go through the overloads above, so a row
// may write a function, a destruction row's name or nullptr.
#define BRAXEL_TYPE_ROW(number, name, kind, shape, reaction, hp, size, age_rule, step, destruction, role, look, flags) \
  {number, kind, shape, reaction, hp, size, age_rule, type_step(step), destruction_of(destruction), role, flags},

constexpr ObjectTypeRow object_type_table[LastObjectType + 1] = {
  {0, KindSprite, HitNone, ReactNone, hit_points(1, 0, 0, 0), Medium, AgeIsAge, {}, &PlainDown, RoleNone, 0},
  BRAXEL_OBJECT_TYPES(BRAXEL_TYPE_ROW)
};

#undef BRAXEL_TYPE_ROW

// A list too short leaves zeroed rows numbered 0 and fails this check; a list too long does not
// compile.
constexpr bool rows_numbered_in_order() {
  for (int t = 0; t <= LastObjectType; t++)
    if (object_type_table[t].number != t)
      return false;
  return true;
}
static_assert(rows_numbered_in_order(), "the type rows are numbered 1, 2, 3... in order");

// A row's step is one of its own kind, and only controllers are never
// destroyed. Told by the overloads, without comparing addresses, which a
// sanitizing build does not take for constants.
constexpr int step_kind(FigureStep) { return KindModel; }
constexpr int step_kind(SpriteStep) { return KindSprite; }
constexpr int step_kind(ControllerStep) { return KindController; }
// A row without a step passes the kind check whatever its kind.
constexpr int step_kind(std::nullptr_t) { return -1; }
constexpr bool names_destruction(const DestructionRow&) { return true; }
constexpr bool names_destruction(std::nullptr_t) { return false; }

#define BRAXEL_TYPE_CHECK(number, name, kind, shape, reaction, hp, size, age_rule, step, destruction, role, look, flags) \
  static_assert(step_kind(step) == -1 || step_kind(step) == kind, #name ": a step of another kind");             \
  static_assert(names_destruction(destruction) == (kind != KindController), #name ": sprites and figures name destruction steps, controllers none");

BRAXEL_OBJECT_TYPES(BRAXEL_TYPE_CHECK)

#undef BRAXEL_TYPE_CHECK

}  // namespace

const ObjectTypeRow* object_type_row(int type) {
  // Type 0 and negative types land here too.
  if (type < 1 || type > LastObjectType)
    return &object_type_table[0];
  return &object_type_table[type];
}

int starting_hit_points(const HitPoints* hp) {
  // Summed wide, so that a runaway difficulty clamps instead of overflowing.
  long long points = hp->base;
  if (hp->scaled != 0)
    points += whole_part((0.2 * difficulty + 1.0) * hp->scaled);
  // A nonzero level_bonus adds just 1, and only from level 10 on.
  if (hp->level_bonus != 0 && level > 9)
    points += 1;
  if (hp->u != 0)
    points += whole_part((0.1 * difficulty + 1.0) * 9);
  return points > 2147483647LL ? 2147483647 : static_cast<int>(points);
}
