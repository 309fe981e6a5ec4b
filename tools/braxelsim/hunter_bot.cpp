// The hunter: picks a target, places the player where its shots will meet it
// (or where the aim locks on), fires, and before every move checks a set of
// short plans against where each dangerous object will be.
#include <cmath>
#include <cstring>

#include "bots.h"
#include "objects/actors.h"
#include "stage/game_state.h"
#include "stage/shots.h"

namespace {

// The player's box and speeds.
const double PlayerDepth = 240.0;
const double GroundLine = 400.0;
const double TopLine = 64.0;
const double SideLimit = 256.0;
const double StraightStep = 4.0 * 1.41421356;
const double DiagonalStep = 4.0;
const double HomeX = 0.0;
const double HomeY = 300.0;

// A shot leaves 20 below and 32 in front of the player at 100 a tick and
// fans out by 0.2 of the player's x (and 0.1 of the height above the
// ground) a tick.
const double ShotSpeed = 100.0;
const double ShotDrop = 20.0;
const double ShotDepth = 32.0;

// The aim locks on when the player's screen point and the target's lie within
// 0.2 of each other; the player's point is (0.9 x, 0.8 y) / depth.
const double LockXFactor = 0.9;
const double LockYFactor = 0.8;

const int Horizon = 48;     // ticks looked ahead
const int HorizonStep = 2;  // every second tick is tested
const double SafeEnough = 48.0;
const int AimTicks = 10;    // how soon a plan should bring the aim close

enum Phase { Active = 0, Recovering = 1, Entering = 2, Dashing = 4 };
const int SafePhaseTicks = 128;
const int DashTicks = 60;

struct Seen {
  int type;
  int age;
  Vec3 pos;
};

struct Threat {
  Vec3 pos;    // where it stands now
  Vec3 step;   // how far it moved in its last tick
  double radius;
  double height;  // 0 for a sphere
  int projectile;  // a dash passes under it
  int first;       // first and last tick of the look-ahead it may touch
  int last;
};

Seen seen[ActorSlots];
Threat threats[ActorSlots];
int threat_count = 0;
int target_slot = -1;
int last_shot_button = 0;

const int dirs[9][2] = {{0, 0},  {1, 0},  {-1, 0}, {0, 1},  {0, -1},
                        {1, 1},  {1, -1}, {-1, 1}, {-1, -1}};
const int hold_ticks[] = {3, 8, 16, Horizon};

// Collision volume of a hit shape: radius and half height (0 for a sphere).
int volume_of(int shape, double* radius, double* height) {
  switch (shape) {
    case 1: *radius = 128; *height = 0; return 1;
    case 2: *radius = 64; *height = 0; return 1;
    case 6: *radius = 128; *height = 512; return 1;
    case 7: *radius = 128; *height = 256; return 1;
    case 8: *radius = 64; *height = 128; return 1;
    default: return 0;
  }
}

// How far an actor moved in its last tick, from what was seen of it then.
Vec3 step_of(int slot) {
  const Actor& a = actors[slot];
  const Seen& s = seen[slot];
  const int ticks = a.age - s.age;
  if (s.type == a.type && ticks >= 1 && ticks <= 4)
    return {(a.pos.x - s.pos.x) / ticks, (a.pos.y - s.pos.y) / ticks, (a.pos.z - s.pos.z) / ticks};
  return {a.vel.x - world_drift, a.vel.y, a.vel.z - world_speed};
}

void remember_actors() {
  for (int slot = 0; slot < ActorSlots; slot++)
    seen[slot] = {actors[slot].type, actors[slot].age, actors[slot].pos};
}

int harmful(const Actor& a) {
  const int r = reaction_of(&a);
  return r >= 1 && r <= 5;
}

void gather_threats(Vec3 steps[]) {
  threat_count = 0;
  for (int slot = 0; slot < ActorSlots; slot++) {
    const Actor& a = actors[slot];
    Threat t;
    if (a.type == 0 || !harmful(a) || !volume_of(hit_shape_of(&a), &t.radius, &t.height))
      continue;
    t.pos = a.pos;
    t.step = steps[slot];
    t.projectile = reaction_of(&a) == 5;
    // The ticks in which its depth comes within reach of the player's.
    const double reach = t.radius + 160.0;
    t.first = -1;
    for (int k = 1; k <= Horizon; k++) {
      const double z = a.pos.z + (k - 1) * t.step.z;
      if (fabs(z - PlayerDepth) < reach) {
        if (t.first < 0)
          t.first = k;
        t.last = k;
      }
    }
    if (t.first >= 0)
      threats[threat_count++] = t;
  }
}

// Positive when the player at p is clear of the threat at tick k, by that much.
double clearance(const Threat& t, const Vec3& p, int k) {
  const double x = t.pos.x + (k - 1) * t.step.x;
  const double y = t.pos.y + (k - 1) * t.step.y;
  const double z = t.pos.z + (k - 1) * t.step.z;
  const double dx = p.x - x;
  const double dy = p.y - y;
  const double dz = p.z - z;
  if (t.height == 0)
    return sqrt(dx * dx + dy * dy + dz * dz) - t.radius;
  const double across = sqrt(dx * dx + dz * dz) - t.radius;
  const double up = fabs(dy) - t.height;
  return across > up ? across : up;
}

double clamp(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }

// The player's place after k ticks of a plan: direction (h, v) for hold ticks.
Vec3 plan_position(int h, int v, int hold, int k) {
  const double step = (h != 0 && v != 0) ? DiagonalStep : StraightStep;
  const int moving = k < hold ? k : hold;
  return {clamp(player_pos.x + h * step * moving, -SideLimit, SideLimit),
          clamp(player_pos.y + v * step * moving, TopLine, GroundLine), PlayerDepth};
}

Vec3 dash_position(int k) {
  const int out = k < 40 ? k : 40;
  const int back = k > 40 ? k - 40 : 0;
  return {player_pos.x, GroundLine, PlayerDepth + 5.0 * out - 10.0 * back};
}

// The smallest clearance over the look-ahead; ticks in which contacts do not
// count (recovering, entering) are skipped.
double plan_safety(int h, int v, int hold, int dash, int safe_until) {
  double worst = SafeEnough;
  for (int i = 0; i < threat_count; i++) {
    const Threat& t = threats[i];
    if (dash && t.projectile)
      continue;
    for (int k = t.first; k <= t.last; k += HorizonStep) {
      if (k <= safe_until)
        continue;
      const Vec3 p = dash && k <= DashTicks ? dash_position(k) : plan_position(h, v, hold, k);
      const double c = clearance(t, p, k);
      if (c < worst)
        worst = c;
    }
  }
  return worst;
}

int usable_target(const Actor& a) {
  double radius, height;
  if (a.type == 0 || a.hp < 1 || !volume_of(hit_shape_of(&a), &radius, &height))
    return 0;
  if (a.type == ArmSegment || a.type == ChainSegment)
    return 0;  // a thousand hit points and more: not worth the shots
  const int r = reaction_of(&a);
  return (r >= 1 && r <= 3) && a.pos.z > 420.0 && a.pos.z < 5800.0;
}

int is_boss(int type) {
  return type == Mothership || type == Fortress || type == ArmBoss || type == ChainHead;
}

// Bosses first, then the nearest; armoured small fry last.
double target_rank(const Actor& a) {
  if (is_boss(a.type))
    return a.pos.z - 100000.0;
  return a.pos.z + (reaction_of(&a) == 2 ? 4000.0 : 0.0);
}

int choose_target() {
  int best = -1;
  double best_rank = 0;
  for (int slot = 0; slot < ActorSlots; slot++) {
    const Actor& a = actors[slot];
    if (!usable_target(a))
      continue;
    double rank = target_rank(a);
    if (slot == target_slot)
      rank -= 300.0;  // keep on the same target unless another is much nearer
    if (best < 0 || rank < best_rank) {
      best = slot;
      best_rank = rank;
    }
  }
  return best;
}

// Where the player should stand so that a straight shot fired now meets the
// target, and the tick of the meeting.
Vec3 straight_aim(const Actor& a, const Vec3& step, double* meet) {
  const double closing = ShotSpeed - step.z;
  double k = closing > 1.0 ? (a.pos.z - (PlayerDepth + ShotDepth + ShotSpeed)) / closing : 0.0;
  if (k < 0)
    k = 0;
  *meet = k;
  const double x = a.pos.x + k * step.x;
  const double y = a.pos.y + k * step.y;
  const double n = k + 1.0;
  const double px = x / (1.0 + 0.2 * n);
  const double py = ceiling_level != 0.0 ? y - ShotDrop
                                         : (y - ShotDrop + 40.0 * n) / (1.0 + 0.1 * n);
  return {clamp(px, -SideLimit, SideLimit), clamp(py, TopLine, GroundLine), PlayerDepth};
}

// Where the aim locks on to the target.
Vec3 lock_aim(const Actor& a) {
  const double px = a.pos.x / a.pos.z * PlayerDepth / LockXFactor;
  const double py = (a.pos.z - PlayerDepth + a.pos.y) / a.pos.z * PlayerDepth / LockYFactor;
  return {clamp(px, -SideLimit, SideLimit), clamp(py, TopLine, GroundLine), PlayerDepth};
}

int free_shots() {
  int n = 0;
  for (const Actor& s : player_shots)
    n += s.type == ShotFree;
  return n;
}

double distance2d(const Vec3& a, const Vec3& b) {
  return sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

}  // namespace

void hunter_reset() {
  memset(seen, 0, sizeof seen);
  threat_count = 0;
  target_slot = -1;
  last_shot_button = 0;
}

void hunter_controls(PlayerControls* out) {
  *out = PlayerControls{0, 0, 0, 0};
  Vec3 steps[ActorSlots];
  for (int slot = 0; slot < ActorSlots; slot++)
    steps[slot] = step_of(slot);
  remember_actors();

  // The goal: where to stand, and whether a shot fired now would tell.
  target_slot = choose_target();
  Vec3 goal = {HomeX, HomeY, PlayerDepth};
  int want_shot = lock_cursor < lock_count;  // a locked target waits for a homing shot
  if (target_slot >= 0) {
    const Actor& a = actors[target_slot];
    double meet = 0;
    const Vec3 straight = straight_aim(a, steps[target_slot], &meet);
    const int lockable = reaction_of(&a) == 1 && a.lock_timer < 0 && lock_count < LockListSize;
    goal = lockable ? lock_aim(a) : straight;
    // A shot fired now misses by the aim error grown over the flight.
    double radius = 0, height = 0;
    volume_of(hit_shape_of(&a), &radius, &height);
    const double spread = 1.0 + 0.2 * (meet + 1.0);
    if (distance2d(player_pos, straight) * spread < 0.7 * radius)
      want_shot = 1;
  }

  if (player_phase == Active || player_phase == Recovering) {
    int safe_until = 0;
    if (player_phase == Recovering)
      safe_until = SafePhaseTicks - phase_ticks - 2;
    gather_threats(steps);
    double best_safety = -1e9;
    double best_cost = 1e18;
    int best_h = 0, best_v = 0, best_dash = 0;
    for (const auto& d : dirs) {
      for (int hold : hold_ticks) {
        if (d[0] == 0 && d[1] == 0 && hold != hold_ticks[0])
          continue;
        const double safety = plan_safety(d[0], d[1], hold, 0, safe_until);
        const double cost = distance2d(plan_position(d[0], d[1], hold, AimTicks), goal) + hold * 0.01;
        if (safety > best_safety + 1e-9 || (safety > best_safety - 1e-9 && cost < best_cost)) {
          best_safety = safety;
          best_cost = cost;
          best_h = d[0];
          best_v = d[1];
          best_dash = 0;
        }
      }
    }
    if (player_phase == Active && player_pos.y > 390.0 && best_safety < SafeEnough) {
      const double safety = plan_safety(0, 0, 0, 1, safe_until);
      if (safety > best_safety + 1e-9) {
        best_dash = 1;
        best_h = best_v = 0;
      }
    }
    out->horizontal = best_h;
    out->vertical = best_v;
    out->dash = best_dash;
  }

  // A shot needs the button pressed anew; a free entry in the shot list; and
  // a phase that fires.
  const int fire = want_shot && free_shots() > 0 && !last_shot_button;
  out->shot = fire;
  last_shot_button = fire;
}
