/*
 * Sets up a world for the boss tests in which each texture slot's name is 1000 plus its slot
 * number, so queued draws can be traced back to a slot. It then runs that world either as
 * whole-world ticks or one slot at a time, counts actors by type, and checks that each volley of
 * spinning bullets comes with a muzzle flash. Both runners advance the same tick counter.
 */
#include "boss_world.h"

#include "objects/sprite_object.h"
#include "render/texture.h"
#include "world_setup.h"

int picture_of_slot(int n) { return 1000 + n; }

void BossWorld::SetUp() {
  set_up_boss_world();
  for (int n = 0; n < TextureSlots; n++)
    texture_table[n] = static_cast<unsigned int>(picture_of_slot(n));
  perform_recorded_calls = true;
  call_note = nullptr;
  clear_records();
}

void BossWorld::run_all(int ticks) {
  for (int i = 0; i < ticks; i++)
    update_actors(tick++);
}

void BossWorld::run_slot(int slot, int ticks) {
  for (int i = 0; i < ticks; i++, tick++)
    run_sprite_object(slot);
}

int BossWorld::count(int type) const {
  int n = 0;
  for (const Actor& a : actors)
    n += a.type == type ? 1 : 0;
  return n;
}

std::vector<int> BossWorld::volleys_with_flash(int slot, int ticks) {
  std::vector<int> ages;
  for (int i = 0; i < ticks; i++) {
    const int a0 = actors[slot].age;
    const int before = count(SpinBullet);
    draws_queued.clear();
    run_slot(slot, 1);
    if (count(SpinBullet) == before)
      continue;
    ages.push_back(a0);
    bool flash = false;
    for (const QueuedDraw& d : draws_queued)
      flash |= d.picture == picture_of_slot(18) && d.z == actors[slot].pos.z - 16;
    EXPECT_TRUE(flash) << "age " << a0;
  }
  return ages;
}
