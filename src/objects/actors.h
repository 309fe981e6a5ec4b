// The 64 actor slots: the record every moving thing uses, spawning, and the
// dispatcher that runs each live slot once per gameplay tick.
#pragma once
#include "render/vec.h"

struct Actor {
  int type;        // object type 1..58; 0 marks a free slot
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
// The largest object type with a row of its own.
const int LastObjectType = 58;

enum ActorKind { KindModel = 0, KindSprite = 1, KindController = 2 };

enum Reaction {
  ReactNone = 0,
  ReactTarget = 1,
  ReactArmoured = 2,
  ReactHardTarget = 3,
  ReactShield = 4,
  ReactProjectile = 5,
  ReactPickup = 6
};

enum ObjectType {
  NoObject = 0,
  TallFigure = 1,
  ArmouredTallFigure = 2,
  Figure = 3,
  ArmouredFigure = 4,
  SpinningFigure = 5,
  Obstacle = 6,
  ShieldObstacle = 7,
  BigObstacle = 8,
  ArmouredObstacle = 9,
  Bullet = 10,
  SpinBullet = 11,
  TrailBullet = 12,
  BurstBomb = 13,
  ItemCarrier = 14,
  Swooper = 15,
  FlappingSwooper = 16,
  WaveFlyer = 17,
  Gunship = 18,
  Diver = 19,
  StillSprite = 20,
  Drifter = 21,
  Hoverer = 22,
  ArmouredCarrier = 23,
  Mothership = 24,
  Satellite = 25,
  Bobber = 26,
  Sweeper = 27,
  Weaver = 28,
  TetheredFigure = 29,
  Fortress = 30,
  Hopper = 31,
  Lunger = 32,
  GhostDrifter = 33,
  LooseSegment = 34,
  Floater = 35,
  PlainSprite36 = 36,  // no behaviour of its own
  ArmSegment = 37,
  ArmBoss = 38,
  PlainSprite39 = 39,  // no behaviour of its own
  ChainSpawner = 40,
  ChainSegment = 41,
  ChainHead = 42,
  TrailBoss = 43,
  Mover = 44,
  SmallMover = 45,
  Wreck = 46,
  ExtraLife = 47,
  Coin = 48,
  Spawner = 49,
  ScatterSpawner = 50,
  ScatterSpawnerAlt = 51,  // the same behaviour as 50
  AimedSpawner = 52,
  CeilingCue = 53,
  SoundCue = 54,
  StageEndCue = 55,
  ContactCue = 56,
  MusicCue = 57,
  MusicCommandCue = 58
};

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
