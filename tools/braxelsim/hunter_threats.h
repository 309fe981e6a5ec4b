// What may touch the player over the next ticks, foreseen from how each
// object moved in its last ticks and from the spawns a visible spawner is due
// to make. The hunter's eyes.
#pragma once
#include "hit_volume.h"
#include "objects/actors.h"
#include "stage/player.h"

const int Horizon = 48;  // ticks looked ahead

// Something that may touch the player in the look-ahead: where it is at
// tick `from` (it does not exist before), how it moves each tick from then,
// and how much it speeds up (a diver slows and comes back).
struct Threat {
  Vec3 pos;
  Vec3 step;
  Vec3 pull;       // change of step per tick, for the first ticks only
  int from;
  double radius;   // grown by the uncertainty of where it appears
  double height;   // 0 for a sphere
  int projectile;  // a dash passes under it
  int first;       // first and last tick of the look-ahead it may touch
  int last;
};

const int MaxThreats = 3 * ActorSlots;
extern Threat threats[MaxThreats];
extern int threat_count;

// Forgets what was seen; call before each run.
void forget_actors();
// Once per tick: learns how far each actor moved since the previous call and
// lists the threats of the look-ahead.
void foresee_threats();
// How far the actor in a slot moved in its last tick (an estimate from its
// velocity when it is new).
const Vec3* actor_step(int slot);
// Positive when the player at p is clear of the threat at tick k of the
// look-ahead (tick 1 is this one), by that much.
double clearance(const Threat& t, const Vec3& p, int k);
