// The person (person_bot.h). Every tick it takes a glimpse of what is on the
// screen; it acts on the glimpse of a reaction time ago, projected forward
// by as much as its skill anticipates. Every few ticks it picks a key to hold:
// the direction that keeps it clear of what it saw coming over its
// foresight, and among those the one that brings it nearest where it wants
// to aim. Numbers are in ticks (59 a second) and the game's units (the
// player's box is 512 wide and 336 high).
#include "person_bot.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "aim.h"
#include "hunter_threats.h"
#include "objects/actors.h"
#include "objects/upkeep.h"
#include "stage/game_state.h"
#include "stage/player.h"

namespace {

struct Skill {
  const char* name;
  int reaction;         // ticks from something showing to the hands acting on it
  int reaction_jitter;  // drawn anew, up to this either side, for each decision
  int hold;             // ticks a chosen key stays down before the next decision
  int foresight;        // ticks ahead it judges where things will be
  double anticipation;  // share of its own lag it makes up by leading what it saw
  double aim_error;     // spread (one standard deviation) of where it stands to aim
  double margin;        // room it wants between itself and a danger
  double late_chance;   // chance that a new danger is noticed only late...
  int late_ticks;       // ...this many ticks before it arrives
  double dash_chance;   // chance it thinks of the dash when nothing else is clear
  int tap_period;       // ticks per press of the shot button; 0 holds it down
  int chases_items;     // steers for coins and lives coming its way
};

// Why each number is a person's (docs/difficulty.md has the long form):
// simple visual reaction is 200-250 ms for an attentive adult and slower
// for a choice between directions; keys are tapped at 4-8 a second; an aim
// from a moving view scatters by a fair share of the target's size; arcade
// players learn to read motion ahead of it, newcomers chase where things are.
const Skill skills[PersonSkills] = {
    // 340 ms, a key every 170 ms, judges 0.7 s ahead, aims 30 off, holds the button
    {"novice", 20, 5, 10, 40, 0.5, 30.0, 16.0, 0.2, 12, 0.15, 0, 0},
    // 270 ms, a key every 135 ms, judges 0.75 s ahead, aims 22 off, taps 5 a second
    {"average", 16, 4, 8, 44, 0.6, 22.0, 24.0, 0.15, 12, 0.4, 12, 1},
    // 240 ms, a key every 100 ms, judges 0.8 s ahead, aims 18 off, taps 7 a second;
    // good, not flawless: one lapse in eight dangers and a tighter margin
    {"expert", 14, 3, 6, 48, 0.75, 18.0, 28.0, 0.12, 10, 0.7, 8, 1},
};

// What the screen showed of a slot in one tick.
struct Glimpse {
  int type;
  int age;
  int reaction;
  int shape;
  Vec3 pos;
  int shown;
};

const int Memory = 32;  // ticks of glimpses kept; more than the longest lag and its step
const double NearTarget = 420.0;
const double FarTarget = 5800.0;
const double NearDepth = 160.0;    // beyond the radius, a depth worth testing
const double ViewSlope = 4.0 / 3.0;  // 90 degrees high, 4:3 wide
const double EyeHeight = 240.0;
const int PickupTicks = 40;
const int AimRedraw = 45;          // ticks an aim error lasts on one target
const int PromptAnswerTicks = 70;  // the prompt takes an answer after 60 ticks
const Vec3 Home = {0.0, 300.0, PlayerDepth};

Glimpse memory[Memory][ActorSlots];
int ticks_seen = 0;
int late[ActorSlots];       // this slot's occupant is one noticed late
int noticed_birth[ActorSlots];  // glimpse count at which the occupant was age 0
int noticed_type[ActorSlots];

int skill_index = SkillAverage;
unsigned seed_given = 1;
unsigned random_state = 1;

int keys_h = 0;
int keys_v = 0;
int dash_held = 0;
int next_decision = 0;
int aim_slot = -1;
int aim_since = 0;
Vec3 aim_miss = {0, 0, 0};
int dodge_h = 0;         // the step out of a danger's way being made
int dodge_v = 0;
int dodge_hold_end = 0;  // tick its keys come up
int dodge_until = 0;     // tick the dangers it steps from have passed

// The bot's own draws (xorshift); the game's random numbers are left alone.
unsigned next_random() {
  random_state ^= random_state << 13;
  random_state ^= random_state >> 17;
  random_state ^= random_state << 5;
  return random_state;
}

double uniform() { return (next_random() >> 8) * (1.0 / 16777216.0); }

double normal() {
  const double u = uniform() + 1e-9;
  const double v = uniform();
  return sqrt(-2.0 * log(u)) * cos(6.283185307179586 * v);
}

int is_boss(int type) {
  return type == Mothership || type == Fortress || type == ArmBoss || type == ChainHead;
}

int harmful(int reaction) { return reaction >= ReactTarget && reaction <= ReactProjectile; }

int shootable(int reaction) {
  return reaction == ReactTarget || reaction == ReactArmoured || reaction == ReactHardTarget;
}

// Inside the view as drawn: in front of the camera, within its 90 degree
// cone, grown by the object's size; started (a delayed object is not drawn).
int on_screen(const Actor& a, double radius) {
  return a.age >= 0 && a.pos.z > 1.0 && a.pos.z < 10000.0 &&
         fabs(a.pos.x) < a.pos.z * ViewSlope + radius && fabs(a.pos.y - EyeHeight) < a.pos.z + radius;
}

void take_glimpse() {
  Glimpse* now = memory[ticks_seen % Memory];
  for (int slot = 0; slot < ActorSlots; slot++) {
    const Actor& a = actors[slot];
    Glimpse& g = now[slot];
    double radius = 0;
    double height = 0;
    g.type = a.type;
    g.shown = 0;
    if (a.type == 0 || !hit_volume(hit_shape_of(&a), &radius, &height))
      continue;
    g.age = a.age;
    g.reaction = reaction_of(&a);
    g.shape = hit_shape_of(&a);
    g.pos = a.pos;
    g.shown = on_screen(a, radius + height);
  }
  ticks_seen++;
}

const Glimpse* glimpse_ago(int ticks) {
  if (ticks >= ticks_seen)
    return nullptr;
  return memory[(ticks_seen - 1 - ticks) % Memory];
}

// What the bot believes of a slot now: where the thing is and how it moves,
// from the glimpse `lag` ticks old and the one two ticks before it.
struct Belief {
  int slot;
  int type;
  int reaction;
  int shape;
  Vec3 pos;
  Vec3 step;
};

int believe(int slot, int lag, Belief* b) {
  const Glimpse* then = glimpse_ago(lag);
  if (then == nullptr || !then[slot].shown)
    return 0;
  const Glimpse& g = then[slot];
  const Glimpse* before = glimpse_ago(lag + 2);
  Vec3 step = {0.0, 0.0, -world_speed};  // a newcomer is taken to come with the road
  if (before != nullptr && before[slot].shown && before[slot].type == g.type &&
      g.age - before[slot].age == 2)
    step = {(g.pos.x - before[slot].pos.x) / 2, (g.pos.y - before[slot].pos.y) / 2,
            (g.pos.z - before[slot].pos.z) / 2};
  const double lead = lag * skills[skill_index].anticipation;
  *b = {slot, g.type, g.reaction, g.shape,
        {g.pos.x + lead * step.x, g.pos.y + lead * step.y, g.pos.z + lead * step.z}, step};
  // A new occupant: noticed in time, or (now and then) only late.
  const int birth = ticks_seen - 1 - lag - g.age;
  if (g.type != noticed_type[slot] || abs(birth - noticed_birth[slot]) > 2) {
    late[slot] = uniform() < skills[skill_index].late_chance;
    noticed_type[slot] = g.type;
    noticed_birth[slot] = birth;
  }
  return 1;
}

// Ticks until the thing reaches the player's depth, by what the bot believes.
double ticks_to_arrive(const Belief& b) {
  if (b.step.z > -1.0)
    return b.pos.z < PlayerDepth + NearDepth ? 0.0 : 1e9;
  return (b.pos.z - PlayerDepth) / -b.step.z;
}

Threat beliefs_as_threats[ActorSlots];
int believed_threats = 0;
Belief beliefs[ActorSlots];
int believed = 0;

void form_beliefs(int lag) {
  const Skill& s = skills[skill_index];
  believed = 0;
  believed_threats = 0;
  for (int slot = 0; slot < ActorSlots; slot++) {
    Belief b;
    if (!believe(slot, lag, &b))
      continue;
    beliefs[believed++] = b;
    Threat t;
    if (!harmful(b.reaction) || !hit_volume(b.shape, &t.radius, &t.height))
      continue;
    if (late[slot] && ticks_to_arrive(b) > s.late_ticks)
      continue;  // overlooked, for now
    t.pos = b.pos;
    t.step = b.step;
    t.pull = {0, 0, 0};
    t.from = 0;
    t.projectile = b.reaction == ReactProjectile;
    t.first = -1;
    for (int k = 1; k <= s.foresight; k++) {
      const double z = t.pos.z + (k - 1) * t.step.z;
      if (fabs(z - PlayerDepth) < t.radius + NearDepth) {
        if (t.first < 0)
          t.first = k;
        t.last = k;
      }
    }
    if (t.first >= 0)
      beliefs_as_threats[believed_threats++] = t;
  }
}

// The least room left to any believed danger over the foresight.
double room(int h, int v, int held, int dash) {
  double least = 1e9;
  for (int i = 0; i < believed_threats; i++) {
    const Threat& t = beliefs_as_threats[i];
    if (dash && t.projectile)
      continue;
    for (int k = t.first; k <= t.last; k += 2) {
      const Vec3 p = dash && k <= DashTicks ? dash_position(k) : plan_position(h, v, held, k);
      const double c = clearance(t, p, k);
      if (c < least)
        least = c;
    }
  }
  return least;
}

// Where it wants to stand: lined up with the nearest target it saw (a boss
// first), off by its aim error; or where a coming item crosses; else home.
Vec3 choose_goal(int* target_seen) {
  const Skill& s = skills[skill_index];
  const Belief* best = nullptr;
  double best_rank = 0;
  for (int i = 0; i < believed; i++) {
    const Belief& b = beliefs[i];
    if (!shootable(b.reaction) || b.type == ItemCarrier || b.type == ArmSegment ||
        b.type == ChainSegment || b.pos.z < NearTarget || b.pos.z > FarTarget)
      continue;
    // A boss first; what shrugs off shots only when nothing else is there.
    const double rank = b.pos.z - (is_boss(b.type) ? 100000.0 : 0.0) -
                        (b.slot == aim_slot ? 300.0 : 0.0) +
                        (b.reaction == ReactArmoured ? 4000.0 : 0.0);
    if (best == nullptr || rank < best_rank) {
      best = &beliefs[i];
      best_rank = rank;
    }
  }
  *target_seen = best != nullptr;
  Vec3 goal = Home;
  if (best != nullptr) {
    if (best->slot != aim_slot || ticks_seen - aim_since > AimRedraw) {
      aim_slot = best->slot;
      aim_since = ticks_seen;
      aim_miss = {normal() * s.aim_error, normal() * s.aim_error, 0};
    }
    Actor seen = {};
    seen.type = best->type;
    seen.pos = best->pos;
    // What takes a lock is steered onto with the aim (the lock marker shows
    // when it holds); the rest is met with a straight shot.
    double meet = 0;
    const Vec3 line =
        best->reaction == ReactTarget ? lock_aim(seen) : straight_aim(seen, best->step, &meet);
    goal = in_box(line.x + aim_miss.x, line.y + aim_miss.y);
  }
  if (!s.chases_items || (best != nullptr && is_boss(best->type)))
    return goal;
  double soonest = PickupTicks;
  for (int i = 0; i < believed; i++) {
    const Belief& b = beliefs[i];
    if (b.reaction != ReactPickup || b.step.z > -1.0 || b.pos.z < PlayerDepth)
      continue;
    const double n = (b.pos.z - PlayerDepth) / -b.step.z;
    const double x = b.pos.x + n * b.step.x;
    const double y = b.pos.y + n * b.step.y;
    if (n < soonest && fabs(x) < PlayerRight + 64 && y > PlayerTop - 64 && y < PlayerGround + 64) {
      soonest = n;
      goal = in_box(x, y);
    }
  }
  return goal;
}

const int directions[9][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1},
                              {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// Picks the key to hold until the next decision (and the dash, when that is
// the way out it thinks of). A step out of a danger's way is kept up, and the
// spot it leads to kept, until the danger has passed: once it has seen where
// a shot goes, a person does not step back into its line to aim.
void decide(const Vec3& goal) {
  const Skill& s = skills[skill_index];
  if (ticks_seen < dodge_until) {
    const int left = dodge_hold_end > ticks_seen ? dodge_hold_end - ticks_seen : 0;
    const int h = left > 0 ? dodge_h : 0;
    const int v = left > 0 ? dodge_v : 0;
    if (room(h, v, left, 0) >= s.margin) {
      keys_h = h;
      keys_v = v;
      return;
    }
  }
  const int held[3] = {s.hold, 2 * s.hold, s.foresight};
  double best_room = -1e9;
  double best_cost = 1e18;
  int best_hold = s.hold;
  for (const auto& d : directions) {
    for (int h : held) {
      if (d[0] == 0 && d[1] == 0 && h != held[0])
        continue;
      const double r = fmin(room(d[0], d[1], h, 0), s.margin);
      // Keeping the keys it holds is a little easier than changing them.
      const double cost = distance2d(plan_position(d[0], d[1], h, 2 * s.hold), goal) +
                          (d[0] == keys_h && d[1] == keys_v ? 0.0 : 6.0);
      if (r > best_room + 1e-9 || (r > best_room - 1e-9 && cost < best_cost)) {
        best_room = r;
        best_cost = cost;
        best_hold = h;
        keys_h = d[0];
        keys_v = d[1];
      }
    }
  }
  // A dodge: standing still would come closer than it likes to something.
  dodge_until = 0;
  if (room(0, 0, 0, 0) < s.margin) {
    dodge_h = keys_h;
    dodge_v = keys_v;
    dodge_hold_end = ticks_seen + best_hold;
    for (int i = 0; i < believed_threats; i++)
      if (ticks_seen + beliefs_as_threats[i].last > dodge_until)
        dodge_until = ticks_seen + beliefs_as_threats[i].last;
  }
  if (best_room < 0 && player_phase == Active && player_pos.y > DashLine &&
      uniform() < s.dash_chance && room(0, 0, 0, 1) > best_room) {
    keys_h = 0;
    keys_v = 0;
    dash_held = s.hold;
    dodge_until = 0;
  }
}

int shot_button(int target_seen) {
  const Skill& s = skills[skill_index];
  if (player_phase == ContinuePrompt)
    return phase_ticks >= PromptAnswerTicks + s.reaction;  // "Yes" is chosen already
  if (!target_seen)
    return 0;
  if (s.tap_period == 0)
    return 1;
  return ticks_seen % s.tap_period < s.tap_period / 2;
}

}  // namespace

const char* skill_name(int skill) {
  return skill >= 0 && skill < PersonSkills ? skills[skill].name : "?";
}

int skill_from_name(const char* name) {
  for (int i = 0; i < PersonSkills; i++)
    if (strcmp(name, skills[i].name) == 0)
      return i;
  return -1;
}

void person_configure(int skill, unsigned seed) {
  skill_index = skill;
  seed_given = seed;
}

void person_reset() {
  memset(memory, 0, sizeof memory);
  memset(late, 0, sizeof late);
  memset(noticed_birth, 0, sizeof noticed_birth);
  memset(noticed_type, 0, sizeof noticed_type);
  ticks_seen = 0;
  // Mixed so that neighbouring seeds start far apart; never zero.
  random_state = (seed_given * 2654435761u) ^ (0x9e3779b9u + static_cast<unsigned>(skill_index));
  if (random_state == 0)
    random_state = 1;
  keys_h = 0;
  keys_v = 0;
  dash_held = 0;
  next_decision = 0;
  aim_slot = -1;
  aim_since = 0;
  aim_miss = {0, 0, 0};
  dodge_h = 0;
  dodge_v = 0;
  dodge_hold_end = 0;
  dodge_until = 0;
}

void person_controls(PlayerControls* out) {
  const Skill& s = skills[skill_index];
  take_glimpse();
  int lag = s.reaction;
  if (ticks_seen >= next_decision)
    lag += static_cast<int>(next_random() % (2 * s.reaction_jitter + 1)) - s.reaction_jitter;
  form_beliefs(lag);
  int target_seen = 0;
  const Vec3 goal = choose_goal(&target_seen);
  if (ticks_seen >= next_decision && (player_phase == Active || player_phase == Recovering)) {
    decide(goal);
    next_decision = ticks_seen + s.hold;
  }
  *out = PlayerControls{keys_h, keys_v, shot_button(target_seen), dash_held > 0};
  if (dash_held > 0)
    dash_held--;
}
