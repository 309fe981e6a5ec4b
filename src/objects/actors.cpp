/*
 * Keeps the 64 actor slots. spawn_actor fills a free slot from its object-type row, and
 * update_actors runs each live slot once per gameplay tick through the handler its kind byte
 * picks. The slot search starts at next_slot_hint and wraps, so slots are reused round the table;
 * a full table refuses the spawn and counts it in lost_spawns. last_dispatch_tick lets
 * update_actors tell a repeated tick from a new one.
 */
#include "objects/actors.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "objects/controllers.h"
#include "objects/figures.h"
#include "objects/object_types.h"
#include "objects/sprite_object.h"
#include "objects/upkeep.h"
#include "stage/schedule.h"

Actor actors[ActorSlots];
int next_slot_hint = 0;
int last_dispatch_tick = 0;
int lost_spawns[LastObjectType + 1];

namespace {

// Shifts the byte down and reads it as signed: a byte of 0xff gives -1.
int trait_byte(int traits, int byte) { return static_cast<signed char>((traits >> (8 * byte)) & 0xff); }

}  // namespace

int hit_shape_of(const Actor* a) { return trait_byte(a->traits, 0); }
int reaction_of(const Actor* a) { return trait_byte(a->traits, 1); }
int kind_of(const Actor* a) { return trait_byte(a->traits, 2); }

void set_reaction(Actor* a, int reaction) {
  // Clears bits 8 to 15 and writes the low 8 bits of reaction there: -1 is stored as 0xff, which
  // reaction_of reads back as -1.
  a->traits = (a->traits & ~0xff00) | ((reaction & 0xff) << 8);
}

Actor* linked_actor(const Actor* a) { return &actors[a->link & (ActorSlots - 1)]; }

int on_period(int age, int period) {
  // Example: age 130 with period 0 gives 130 % 65536, not 0, so 0; only multiples of 65536 pass.
  const long long p = period == 0 ? 65536 : period;
  return age % p == 0 ? 1 : 0;
}

int spawn_actor(int type, int look, int age, const Vec3* pos, const Vec3* vel, const Vec3* aux) {
  int slot = -1;
  for (int i = 0; i < ActorSlots; i++) {
    // The mask wraps the search and also turns a hint of 64 into slot 0.
    const int candidate = (next_slot_hint + i) & (ActorSlots - 1);
    if (actors[candidate].type == 0) {
      slot = candidate;
      break;
    }
  }
  if (slot < 0) {
    // A type outside 1..LastObjectType is counted under 0, and the table is left as it was.
    lost_spawns[type >= 1 && type <= LastObjectType ? type : 0] += 1;
    return -1;
  }
  next_slot_hint = slot + 1;

  Actor* a = &actors[slot];
  const ObjectTypeRow* row = object_type_row(type);
  a->hp = starting_hit_points(&row->hp);
  a->traits = row->hit_shape + 256 * row->reaction + 65536 * row->kind;
  a->size = row->size;
  // AgeIsAge keeps phase at 0 and age as given; AgeToPhase moves the given age into phase and
  // starts age at 0; any other rule puts it into both.
  a->phase = row->age_rule == AgeIsAge ? 0 : age;
  a->pos = *pos;
  a->vel = *vel;
  a->aux = *aux;
  a->type = type;
  a->look = look;
  a->age = row->age_rule == AgeToPhase ? 0 : age;
  a->lock_timer = 0;
  // link, param1, interval and lifetime stay as the previous occupant left them
  return slot;
}

int spawn_actor_ex(int type, int look, int age, int param1, int interval, int lifetime,
                   const Vec3* pos, const Vec3* vel, const Vec3* aux) {
  const int slot = spawn_actor(type, look, age, pos, vel, aux);
  if (slot < 0)
    return -1;
  actors[slot].param1 = param1;
  actors[slot].interval = interval == 0 ? 65536 : interval;
  actors[slot].lifetime = lifetime;
  return slot;
}

int run_schedule(int tick) {
  // A call spawns at most one row, and a refused spawn is only counted in lost_spawns.
  const SpawnEntry* e = take_due_row(tick);
  if (e != nullptr)
    spawn_actor_ex(e->type, e->look, e->start_age, e->param1, e->interval, e->lifetime, &e->pos,
                   &e->vel, &e->aux);
  return 0;
}

int update_actors(int tick) {
  const int frozen = tick == last_dispatch_tick;
  last_dispatch_tick = tick;
  for (int slot = 0; slot < ActorSlots; slot++) {
    Actor* a = &actors[slot];
    if (a->type == 0)
      continue;
    // The lock-on countdown runs down on every pass, frozen or not.
    a->lock_timer -= 1;
    if (!frozen)
      actor_upkeep(slot);
    // A kind byte matching none of these leaves the slot with only its countdown changed.
    switch (kind_of(a)) {
      case KindModel: run_model_object(slot); break;
      case KindSprite: run_sprite_object(slot); break;
      case KindController: run_controller(slot, frozen); break;
      default: break;
    }
  }
  return 64;
}

namespace {

const int MostCounter = 1 << 30;
const double MostCoordinate = 1e9;

int within(const Vec3& v) {
  return std::fabs(v.x) <= MostCoordinate && std::fabs(v.y) <= MostCoordinate &&
         std::fabs(v.z) <= MostCoordinate;
}

}  // namespace

int check_free_slots(char* why, int size) {
  const size_t n = static_cast<size_t>(size);
  for (int i = 0; i < ActorSlots; i++) {
    const Actor& a = actors[i];
    if (a.type != 0) {
      // The first fault found is reported, and the check stops there.
      snprintf(why, n, "actor slot %d holds an object of type %d", i, a.type);
      return 0;
    }
    for (int v : {a.age, a.phase, a.hp, a.lock_timer, a.traits})
      if (v < -MostCounter || v > MostCounter) {
        snprintf(why, n, "actor slot %d keeps the count %d", i, v);
        return 0;
      }
    // A NaN fails too, since every comparison with it is false, and an infinity is beyond 1e9.
    if (!within(a.pos) || !within(a.vel) || !within(a.aux) || !within(a.size)) {
      snprintf(why, n, "actor slot %d keeps a place or size that is not finite or beyond 1e9", i);
      return 0;
    }
  }
  return 1;
}
