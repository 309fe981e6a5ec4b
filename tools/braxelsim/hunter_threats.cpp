#include "hunter_threats.h"

#include <cmath>
#include <cstring>

#include "objects/object_types.h"
#include "render/numeric.h"
#include "stage/game_state.h"

Threat threats[MaxThreats];
int threat_count = 0;

namespace {

// What was seen of a slot's occupant at the previous call.
struct Seen {
  int type;
  int age;
  Vec3 pos;
  Vec3 step;
  int step_known;  // the step was measured, not estimated
};

const int PullTicks = 24;        // a bend is followed this long at most
const double NearDepth = 160.0;  // beyond the radius, a depth worth testing
const double MostScatter = 220.0;
const double ScatterShare = 0.35;  // most of a scatter lands near its middle

Seen seen[ActorSlots];
Vec3 steps[ActorSlots];
Vec3 pulls[ActorSlots];
int step_known[ActorSlots];

int harmful_reaction(int reaction) { return reaction >= 1 && reaction <= 5; }

// Measures how far each actor moved since the previous call, and how much
// that changed; a newcomer gets its velocity plus the road's movement.
void measure_steps() {
  for (int slot = 0; slot < ActorSlots; slot++) {
    const Actor& a = actors[slot];
    const Seen& s = seen[slot];
    const int ticks = wrapping_sub(a.age, s.age);
    pulls[slot] = {0, 0, 0};
    step_known[slot] = s.type == a.type && ticks >= 1 && ticks <= 4;
    if (!step_known[slot]) {
      steps[slot] = {a.vel.x - world_drift, a.vel.y, a.vel.z - world_speed};
      continue;
    }
    steps[slot] = {(a.pos.x - s.pos.x) / ticks, (a.pos.y - s.pos.y) / ticks,
                   (a.pos.z - s.pos.z) / ticks};
    if (s.step_known)
      pulls[slot] = {(steps[slot].x - s.step.x) / ticks, (steps[slot].y - s.step.y) / ticks,
                     (steps[slot].z - s.step.z) / ticks};
  }
  for (int slot = 0; slot < ActorSlots; slot++)
    seen[slot] = {actors[slot].type, actors[slot].age, actors[slot].pos, steps[slot],
                  step_known[slot]};
}

// Where a threat is at tick k of the look-ahead (tick 1 is this one).
Vec3 threat_at(const Threat& t, int k) {
  const int n = k - 1 - t.from;
  const int pulled = n < PullTicks ? n : PullTicks;
  const double bend = 0.5 * pulled * (pulled + 1) + (n - pulled) * pulled;
  return {t.pos.x + n * t.step.x + bend * t.pull.x, t.pos.y + n * t.step.y + bend * t.pull.y,
          t.pos.z + n * t.step.z + bend * t.pull.z};
}

// Finds the ticks in which the threat's depth comes near the player's; keeps
// it when there are any.
void add_threat(Threat t) {
  if (threat_count >= MaxThreats)
    return;
  const double reach = t.radius + NearDepth;
  t.first = -1;
  for (int k = t.from + 1; k <= Horizon; k++) {
    if (fabs(threat_at(t, k).z - PlayerDepth) < reach) {
      if (t.first < 0)
        t.first = k;
      t.last = k;
    }
  }
  if (t.first >= 0)
    threats[threat_count++] = t;
}

// The actors a spawner is about to place: a threat from the tick each
// appears, at the spawner's point (ahead of the player for the aimed one),
// widened by its scatter.
void add_spawns(const Actor& c) {
  const ObjectTypeRow* row = object_type_row(c.look);
  Threat t;
  if (c.interval < 1 || !harmful_reaction(row->reaction) ||
      !hit_volume(row->hit_shape, &t.radius, &t.height))
    return;
  t.pos = c.pos;
  if (c.type == AimedSpawner)
    t.pos.x = player_pos.x;
  t.step = {c.vel.x - world_drift, c.vel.y, c.vel.z - world_speed};
  t.pull = {0, 0, 0};
  if (c.type != Spawner)
    t.radius += fmin(ScatterShare * fabs(c.aux.x), MostScatter);
  t.projectile = row->reaction == ReactProjectile;
  for (int k = 1; k <= Horizon; k++) {
    // Wide: the spawner's age may lie near the int limit.
    const long long age = static_cast<long long>(c.age) + k - 1;
    if (age > c.lifetime)
      break;
    if (age % c.interval == 0) {
      t.from = k - 1;
      add_threat(t);
    }
  }
}

}  // namespace

void forget_actors() {
  memset(seen, 0, sizeof seen);
  threat_count = 0;
}

const Vec3* actor_step(int slot) { return &steps[slot]; }

void foresee_threats() {
  measure_steps();
  threat_count = 0;
  for (int slot = 0; slot < ActorSlots; slot++) {
    const Actor& a = actors[slot];
    if (a.type >= Spawner && a.type <= AimedSpawner) {
      add_spawns(a);
      continue;
    }
    Threat t;
    if (a.type == 0 || !harmful_reaction(reaction_of(&a)) ||
        !hit_volume(hit_shape_of(&a), &t.radius, &t.height))
      continue;
    t.pos = a.pos;
    t.step = steps[slot];
    t.pull = {0, 0, 0};
    t.from = 0;
    t.projectile = reaction_of(&a) == ReactProjectile;
    add_threat(t);
    const Vec3& p = pulls[slot];
    if (fabs(p.x) + fabs(p.y) + fabs(p.z) > 0.05) {
      t.pull = p;  // and where it goes should it keep bending
      add_threat(t);
    }
  }
}

double clearance(const Threat& t, const Vec3& p, int k) {
  const Vec3 at = threat_at(t, k);
  const double dx = p.x - at.x;
  const double dy = p.y - at.y;
  const double dz = p.z - at.z;
  if (t.height == 0)
    return sqrt(dx * dx + dy * dy + dz * dz) - t.radius;
  const double across = sqrt(dx * dx + dz * dz) - t.radius;
  const double up = fabs(dy) - t.height;
  return across > up ? across : up;
}
