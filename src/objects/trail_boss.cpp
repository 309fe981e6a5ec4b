// The trail boss: a head that flies a course set by a timetable of ages and
// five body parts drawn where the head was 16, 32, 48, 64 and 80 ticks
// earlier, read back from position_history. It cannot be touched or shot and
// ends only by leaving the depth range.
#include "objects/trail_boss.h"

#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/palette.h"
#include "render/sprites.h"
#include "render/texture.h"
#include "stage/game_state.h"

Vec3 position_history[PositionHistorySize];

namespace {

enum TrailPhase {
  TrailCruise = 0,
  TrailCruiseToo = 1,  // steers as 0; the timetable never sets it
  TrailSpread = 2,  // flies straight while the body spreads out in depth
  TrailAttack = 3,  // chases the camera and fills the player's free shots
  TrailClose = 4,   // speeds away while the body closes up
  TrailLeave = 5
};

// What a row of the timetable does.
enum TrailAction {
  SetAim = 1,
  ScaleVelocity = 2,  // x and z by the factor, y cleared
  SetPhase = 4,
  SignalPlayer = 8,   // contact 7
  DropCoin = 16,
  SetVelocity = 32
};

struct TrailRow {
  int age;
  int actions;
  Vec3 aim;
  double factor;
  int phase;
  Vec3 velocity;
};

// clang-format off
const TrailRow trail_timetable[] = {
//  age    actions                               aim                 factor phase        velocity
  {300,   SetAim,                                {-320, 0, 20},      0,     0,           {0, 0, 0}},
  {330,   SetAim | ScaleVelocity,                {320, 0, 20},       0.5,   0,           {0, 0, 0}},
  {380,   SetAim | SignalPlayer,                 {400, 0, 240},      0,     0,           {0, 0, 0}},
  {450,   SetAim,                                {600, 0, 720},      0,     0,           {0, 0, 0}},
  {500,   SetPhase,                              {0, 0, 0},          0,     TrailSpread, {0, 0, 0}},
  {600,   SetPhase,                              {0, 0, 0},          0,     TrailAttack, {0, 0, 0}},
  {2900,  SetPhase | ScaleVelocity | SetAim,     {-1600, 0, 2400},   3,     TrailClose,  {0, 0, 0}},
  {3000,  SetPhase | DropCoin,                   {0, 0, 0},          0,     TrailLeave,  {0, 0, 0}},
  {3300,  SetAim,                                {1200, 0, 0},       0,     0,           {0, 0, 0}},
  {10380, SignalPlayer,                          {0, 0, 0},          0,     0,           {0, 0, 0}},
  {10800, SetVelocity,                           {0, 0, 0},          0,     0,           {4, -8, 10}},
};
// clang-format on

const int TimetableRows = sizeof(trail_timetable) / sizeof(trail_timetable[0]);
const double SteeringTurn = 0.5235987755833333;
const int BodyParts = 5;
const int PartSpacingTicks = 16;
const int SignalContact = 7;
const double CoinSpeed = 12.0;
const int HeadPicture = 108;
const int HeadRoaring = 110;
const int DrumPicture = 109;
const int JointPicture = 26;  // + 1 end on
const int TailPicture = 24;   // + 1 end on

void run_timetable(Actor* a, SpriteFrame* f) {
  for (int i = 0; i < TimetableRows; i++) {
    const TrailRow* row = &trail_timetable[i];
    if (row->age != f->a0)
      continue;
    if (row->actions & SetAim)
      a->aux = row->aim;
    if (row->actions & ScaleVelocity) {
      a->vel.x *= row->factor;
      a->vel.y = 0;
      a->vel.z *= row->factor;
    }
    if (row->actions & SetPhase)
      f->phase_v = row->phase;
    if (row->actions & SignalPlayer)
      player_contact = SignalContact;
    if (row->actions & DropCoin)
      toss_item_special(Coin, CoinSpeed, &a->pos);
    if (row->actions & SetVelocity)
      a->vel = row->velocity;
  }
}

void steer_and_move(Actor* a, int a0, int period) {
  if (a0 % period == 0)
    turn_toward(&a->pos, &a->aux, &a->vel, SteeringTurn);
  vec_add(&a->pos, &a->vel);
}

// Moves the head; returns how far each body part is pushed back in depth
// per place in the line.
double move_head(Actor* a, const SpriteFrame* f) {
  const int a0 = f->a0;
  switch (f->phase_v) {
    case TrailCruise:
    case TrailCruiseToo:
    case TrailLeave:
      steer_and_move(a, a0, 16);
      return 0.0;
    case TrailSpread:
      vec_add(&a->pos, &a->vel);
      return (a0 - 500) * 0.5;
    case TrailAttack:
      a->vel.y = 3.0 * sin256(a0 - 216);
      spread_blast(a->pos.x, a->pos.y, a->pos.z);
      a->aux.x = 2.0 * camera_x;
      a->aux.z = 480.0;
      steer_and_move(a, a0, 8);
      return 32.0;
    case TrailClose:
      steer_and_move(a, a0, 16);
      return (3000 - a0) * 0.5;
    default:
      return 0.0;
  }
}

// The ring is indexed by the low seven bits, so the ages before the first
// entry was written (and negative ages) read entries that still hold zero.
int history_index(unsigned int age) { return static_cast<int>(age & (PositionHistorySize - 1)); }

void draw_body(const Actor* a, int a0, double spacing) {
  // The first part compares itself with the head.
  double px = a->pos.x;
  double pz = a->pos.z;
  for (int i = 1; i <= BodyParts; i++) {
    const unsigned int then = static_cast<unsigned int>(a0) - PartSpacingTicks * i;
    const Vec3* h = &position_history[history_index(then)];
    const double zi = h->z - i * spacing;
    const double dx = px - h->x;
    double dz = pz - zi;
    if (dz == 0.0)
      dz = 0.001;
    const bool joint = i % 2 == 1;
    int picture = DrumPicture;
    if (joint) {
      const double slope = dx / dz;
      picture = (i <= 4 ? JointPicture : TailPicture) + (slope > -1.0 && slope < 1.0 ? 1 : 0);
    }
    const double w = joint ? 64.0 : 128.0;
    const double facing = dx > 0 ? 1.0 : -1.0;
    queue_draw(h->x, h->y + (joint ? 32.0 : 0.0), zi, w * facing, w, 0, &White,
               static_cast<int>(texture_table[picture]), 0);
    if (!joint)
      draw_shadow(h->x, 472, zi, a->size.x, a->size.x);
    px = h->x;
    pz = zi;
  }
}

}  // namespace

void step_trail_boss(Actor* a, SpriteFrame* f) {
  const int a0 = f->a0;
  run_timetable(a, f);
  const double spacing = move_head(a, f);
  position_history[history_index(static_cast<unsigned int>(a0))] = a->pos;
  draw_body(a, a0, spacing);
  const bool roaring = (a0 > 450 && a0 < 3000) || a0 > 10430;
  f->frame_look = roaring ? HeadRoaring : HeadPicture;
}
