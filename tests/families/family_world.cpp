/*
 * Builds the quiet world the family tests run in and reads back what the latest tick of the actor
 * dispatcher left behind. SetUp stills the road, fills the lock-on list and names texture slot i
 * as SlotCode plus i, so drawn_from turns a queued picture back into its slot by subtraction. run
 * clears the records before every tick, so draws_queued and the sound list hold only the last
 * tick, which drawn_of, drew, played and fire_ages search. fire_ages steps one tick at a time and
 * checks each volley as it appears.
 */
#include "family_world.h"

#include <cmath>

#include "platform/sound_ids.h"
#include "render/texture.h"
#include "stage/game_state.h"
#include "stage/shots.h"

// Texture names that tell their slot.
static const unsigned int SlotCode = 5000;

void FamilyTest::SetUp() {
  ObjectsTest::SetUp();
  world_speed = 0;
  // A full lock-on list: the aim locks nothing, so lock_timer is the tests' own.
  lock_count = 4;
  // Slot 18, for example, gets the name 5018, which drawn_from maps back to 18.
  for (int i = 0; i < TextureSlots; i++)
    texture_table[i] = SlotCode + i;
  tick = 0;
  flashed_volleys = 0;
}

void FamilyTest::run(int ticks) {
  for (int i = 0; i < ticks; i++) {
    // Clearing first keeps the records to this tick alone, which every query below relies on.
    clear_records();
    // tick is raised before the call, so the first tick handed to the dispatcher is 1.
    update_actors(++tick);
  }
}

std::vector<int> FamilyTest::slots_of(int type) const {
  std::vector<int> found;
  for (int i = 0; i < ActorSlots; i++)
    if (actors[i].type == type)
      found.push_back(i);
  return found;
}

static Drawn drawn_from(const QueuedDraw& q) {
  return Drawn{q.picture - static_cast<int>(SlotCode), q.x, q.y, q.z, q.scale_x, q.scale_y,
               q.angle, q.tint};
}

Drawn FamilyTest::drawn_of(int slot) const {
  const Vec3& p = actors[slot].pos;
  for (const QueuedDraw& q : draws_queued)
    if (q.x == p.x && q.y == p.y && q.z == p.z)
      return drawn_from(q);
  ADD_FAILURE() << "nothing drawn at slot " << slot << " (" << p.x << ", " << p.y << ", " << p.z
                << ")";
  // Slot -1 marks the missing quad once the failure is recorded.
  return Drawn{-1, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0}};
}

bool FamilyTest::drew(int texture_slot, double x, double y, double z) const {
  for (const QueuedDraw& q : draws_queued) {
    const Drawn d = drawn_from(q);
    if (d.slot == texture_slot && d.x == x && d.y == y && d.z == z)
      return true;
  }
  return false;
}

int FamilyTest::played(int sound) const {
  int n = 0;
  for (int id : sound_ids())
    n += id == sound;
  return n;
}

std::vector<int> FamilyTest::fire_ages(int slot, int ticks, int shot_type, int shot_look,
                                       double speed) {
  std::vector<int> ages;
  for (int i = 0; i < ticks; i++) {
    // The age is read before the tick, so a volley fired on the tick run at age 0 is listed as 0.
    const int a0 = actors[slot].age;
    run(1);
    // Only ticks that played the enemy-fire sound count as volleys.
    if (played(SndEnemyFire) == 0)
      continue;
    ages.push_back(a0);
    for (const QueuedDraw& q : draws_queued) {
      // One quad of texture slot 18 is enough to count the volley as flashed.
      if (drawn_from(q).slot == 18) {
        flashed_volleys++;
        break;
      }
    }
    // The volley lies in the slots above the flyer and has run once: one
    // shot, two from level 8 on, each aimed from the flyer's position.
    int fresh = 0;
    for (int s = slot + 1; s < ActorSlots; s++) {
      const Actor& shot = actors[s];
      // Age 1 picks out shots spawned on this tick, leaving older shots in those slots alone.
      if (shot.type != shot_type || shot.age != 1)
        continue;
      fresh++;
      EXPECT_EQ(shot.look, shot_look);
      // Stepping back one tick's velocity gives the point the shot was fired from.
      const Vec3 from = {shot.pos.x - shot.vel.x, shot.pos.y - shot.vel.y, shot.pos.z - shot.vel.z};
      // The second fresh shot must be faster by 0.2 per difficulty step: at difficulty 2 a speed
      // of 10 becomes 14.
      const double factor = fresh == 2 ? 1 + 0.2 * difficulty : 1;
      expect_aimed_at_player(from, shot.vel, speed * factor);
    }
    EXPECT_EQ(fresh, level > 7 ? 2 : 1) << "age " << a0;
  }
  return ages;
}

void expect_aimed_at_player(const Vec3& from, const Vec3& v, double speed) {
  const double dx = player_pos.x - from.x;
  const double dy = player_pos.y - from.y;
  const double dz = player_pos.z - from.z;
  const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
  EXPECT_NEAR(v.x, dx / d * speed, 1e-9);
  EXPECT_NEAR(v.y, dy / d * speed, 1e-9);
  EXPECT_NEAR(v.z, dz / d * speed, 1e-9);
}
