// The 64 actor slots: the record every moving thing uses, spawning, and the
// dispatcher that runs each live slot once per gameplay tick.
#pragma once
#include "objects/type_list.h"
#include "render/vec.h"

struct Actor {
  int type;        // ObjectType, 1..LastObjectType; 0 marks a free slot
  int look;        // model code, base texture slot, or a controller's parameter
  int age;         // ticks lived; negative delays the object
  int phase;       // sub-state; a controller's age for what it spawns
  int link;        // slot of a related actor (parent, previous chain member)
  int hp;
  int lock_timer;  // lock-on countdown; negative means it may be locked
  int param1;
  int interval;    // a controller's period; 0 from the timetable becomes 65536
  int lifetime;    // a controller frees itself when its age reaches it
  int traits;      // bytes: hit_shape, reaction, kind, 0
  Vec3 pos;
  Vec3 vel;
  Vec3 aux;
  Vec3 size;
};

const int ActorSlots = 64;

extern Actor actors[ActorSlots];
extern int next_slot_hint;      // the slot after the one taken last, not wrapped
extern int last_dispatch_tick;  // tick of the previous update_actors call
// Spawns refused for want of a free slot, by type (types outside the table
// count under 0). Read by tools and tests.
extern int lost_spawns[LastObjectType + 1];

// Bytes of traits, each read as a signed 8-bit number.
int hit_shape_of(const Actor* a);
int reaction_of(const Actor* a);
int kind_of(const Actor* a);
// Changes the reaction byte alone.
void set_reaction(Actor* a, int reaction);
// The actor in slot link, read within the table whatever link holds.
Actor* linked_actor(const Actor* a);

// 1 when age is a multiple of period (negative ages included). A period of 0,
// as a slot never given one holds, counts as 65536.
int on_period(int age, int period);

// Slot 0..63, or -1 when every slot is taken (nothing changes then).
int spawn_actor(int type, int look, int age, const Vec3* pos, const Vec3* vel, const Vec3* aux);
// As spawn_actor, and sets param1, interval (0 becomes 65536) and lifetime.
int spawn_actor_ex(int type, int look, int age, int param1, int interval, int lifetime,
                   const Vec3* pos, const Vec3* vel, const Vec3* aux);
// Spawns the timetable's row due at this tick, if one is; returns 0.
int run_schedule(int tick);
// Runs every live slot once. A call with the previous call's tick (the stage
// tick stood still) is a frozen pass: no upkeep and no controllers; sprites
// and models run as ever, and what rides the road stands still only because
// world_speed is then 0. Returns 64.
int update_actors(int tick);
// Whether every slot is free, as at a game's start, and holds what an
// earlier occupant could leave for the next (spawn_actor keeps link, look,
// param1, interval and lifetime, any value the timetable gives; the
// counters stay far from overflowing, the places and sizes finite and
// within 1e9). 1, or 0 with what is wrong in why.
int check_free_slots(char* why, int size);
