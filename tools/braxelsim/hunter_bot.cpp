// The hunter: picks a target, places the player where its shots will meet it
// (or where the aim locks on), fires, and before every move checks a set of
// short plans against where each dangerous object will be.
#include <cmath>

#include "aim.h"
#include "bots.h"
#include "hunter_threats.h"
#include "objects/actors.h"
#include "objects/object_types.h"
#include "objects/upkeep.h"
#include "stage/game_state.h"
#include "stage/player.h"
#include "stage/shots.h"

namespace {

// The player's box, speeds and dash, its shots and the aim are the game's
// own (player.h, shots.h, upkeep.h).
const double HomeX = 0.0;
const double HomeY = 300.0;

const int HorizonStep = 2;  // every second tick of the look-ahead is tested
const double SafeEnough = 48.0;
const int AimTicks = 10;    // how soon a plan should bring the aim close

// Targets: nearer than this is too late for a shot, farther is out of range.
const double NearestTarget = 420.0;
const double FarthestTarget = 5800.0;
const double BossFirst = 100000.0;
const double ArmouredLast = 4000.0;
const double KeepTarget = 300.0;
const int PickupTicks = 40;

// The plans: stay, or a direction held for a number of ticks, then stay.
const int directions[9][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1},
                              {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
const int hold_ticks[] = {3, 8, 16, Horizon};

int target_slot = -1;
int last_shot_button = 0;

// The smallest clearance over the look-ahead; ticks in which contacts do not
// count (still recovering) are skipped, and projectiles during a dash.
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

// Sets the move of the safest plan, and among equally safe ones of the plan
// that brings the player closest to the goal; dashes on the ground when
// that is safer than any move.
void choose_move(const Vec3& goal, PlayerControls* out) {
  const int safe_until = player_phase == Recovering ? BlinkTicks - phase_ticks - 2 : 0;
  double best_safety = -1e9;
  double best_cost = 1e18;
  for (const auto& d : directions) {
    for (int hold : hold_ticks) {
      if (d[0] == 0 && d[1] == 0 && hold != hold_ticks[0])
        continue;
      const double safety = plan_safety(d[0], d[1], hold, 0, safe_until);
      const double cost =
          distance2d(plan_position(d[0], d[1], hold, AimTicks), goal) + hold * 0.01;
      if (safety > best_safety + 1e-9 || (safety > best_safety - 1e-9 && cost < best_cost)) {
        best_safety = safety;
        best_cost = cost;
        out->horizontal = d[0];
        out->vertical = d[1];
      }
    }
  }
  if (player_phase == Active && player_pos.y > DashLine && best_safety < SafeEnough &&
      plan_safety(0, 0, 0, 1, safe_until) > best_safety + 1e-9) {
    out->horizontal = 0;
    out->vertical = 0;
    out->dash = 1;
  }
}

int is_boss(int type) { return (object_type_row(type)->flags & StageBoss) != 0; }

int usable_target(const Actor& a) {
  double radius, height;
  if (a.type == 0 || a.hp < 1 || !hit_volume(hit_shape_of(&a), &radius, &height))
    return 0;
  if (a.type == ArmSegment || a.type == ChainSegment)
    return 0;  // a thousand hit points and more: not worth the shots
  if (a.type == ItemCarrier)
    return 0;  // it brings an item
  const int r = reaction_of(&a);
  return (r == ReactTarget || r == ReactArmoured || r == ReactHardTarget) &&
         a.pos.z > NearestTarget && a.pos.z < FarthestTarget;
}

// Bosses first, then the nearest; armoured small fry last.
double target_rank(const Actor& a) {
  if (is_boss(a.type))
    return a.pos.z - BossFirst;
  return a.pos.z + (reaction_of(&a) == ReactArmoured ? ArmouredLast : 0.0);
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
      rank -= KeepTarget;  // stay on the target unless another is much nearer
    if (best < 0 || rank < best_rank) {
      best = slot;
      best_rank = rank;
    }
  }
  return best;
}

// Where a coming pickup crosses the player's depth, when that is soon and
// within reach: the nearest such crossing.
int pickup_goal(Vec3* goal) {
  double soonest = PickupTicks;
  int found = 0;
  for (int slot = 0; slot < ActorSlots; slot++) {
    const Actor& a = actors[slot];
    const Vec3& step = *actor_step(slot);
    if (a.type == 0 || reaction_of(&a) != ReactPickup || step.z > -1.0 || a.pos.z < PlayerDepth)
      continue;
    const double n = (a.pos.z - PlayerDepth) / -step.z;
    const double x = a.pos.x + n * step.x;
    const double y = a.pos.y + n * step.y;
    if (n < soonest && fabs(x) < PlayerRight + 64 && y > PlayerTop - 64 && y < PlayerGround + 64) {
      soonest = n;
      *goal = in_box(x, y);
      found = 1;
    }
  }
  return found;
}

int free_shots() {
  int n = 0;
  for (const Shot& s : player_shots)
    n += s.kind == ShotFree;
  return n;
}

}  // namespace

void hunter_reset() {
  forget_actors();
  target_slot = -1;
  last_shot_button = 0;
}

void hunter_controls(PlayerControls* out) {
  *out = PlayerControls{0, 0, 0, 0};
  foresee_threats();

  // The goal: where to stand, and whether a shot fired now would tell.
  target_slot = choose_target();
  Vec3 goal = {HomeX, HomeY, PlayerDepth};
  int want_shot = lock_cursor < lock_count;  // a locked target waits for a homing shot
  if (target_slot >= 0) {
    const Actor& a = actors[target_slot];
    double meet = 0;
    const Vec3 straight = straight_aim(a, *actor_step(target_slot), &meet);
    const int lockable =
        reaction_of(&a) == ReactTarget && a.lock_timer < 0 && lock_count < LockListSize;
    goal = lockable ? lock_aim(a) : straight;
    // A shot fired now misses by the aim error grown over the flight.
    double radius = 0;
    double height = 0;
    hit_volume(hit_shape_of(&a), &radius, &height);
    const double spread = 1.0 + ShotFanX * (meet + 1.0);
    if (distance2d(player_pos, straight) * spread < 0.7 * radius)
      want_shot = 1;
  }
  // Items are worth a detour, except from a boss.
  if (target_slot < 0 || !is_boss(actors[target_slot].type))
    pickup_goal(&goal);

  if (player_phase == Active || player_phase == Recovering)
    choose_move(goal, out);

  // A shot needs the button pressed anew and a free entry in the shot list.
  const int fire = want_shot && free_shots() > 0 && !last_shot_button;
  out->shot = fire;
  last_shot_button = fire;
}
