// What a replay carries is enough: a game's first tick reads no global of
// the world that the replay neither holds nor start_game makes. Each global
// the world table marks as not recorded is swapped, alone, for the value a
// fresh process has, in a world an earlier game left behind; the game that
// follows must come out the same, tick for tick. Swapping recorded ones
// shows that the comparison sees a difference where there is one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "driver/mode.h"
#include "driver/world.h"
#include "objects/game_start.h"
#include "platform/clock.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/shapes.h"
#include "stage/controls.h"
#include "stage/game_state.h"
#include "stage/schedule.h"

namespace {

const int TicksPlayed = 2500;

int controls_tick = 0;

// Every direction, shooting (from the first tick) and dashing, changing
// every few ticks.
void scripted(PlayerControls* out) {
  const int t = controls_tick++;
  const int step = t / 9 + t / 31;
  *out = PlayerControls{step % 3 - 1, (step / 3) % 3 - 1, (t / 5) % 3 != 2, step % 11 == 0};
}

struct Outcome {
  int score;
  int stage;
  int stage_tick;
  int lives;
  int coins;
  double difficulty;
  unsigned long random;
  Vec3 player;
  std::vector<int> scores;  // after each tick
  std::vector<double> difficulties;
};

bool operator==(const Outcome& a, const Outcome& b) {
  return a.score == b.score && a.stage == b.stage && a.stage_tick == b.stage_tick &&
         a.lives == b.lives && a.coins == b.coins && a.difficulty == b.difficulty &&
         a.random == b.random && a.player.x == b.player.x && a.player.y == b.player.y &&
         a.player.z == b.player.z && a.scores == b.scores && a.difficulties == b.difficulties;
}

Outcome play_from(const WorldSnapshot* start) {
  restore_world(start);
  set_control_source(scripted);
  controls_tick = 0;
  Outcome o = {};
  for (int t = 0; t < TicksPlayed && stage_tick != -1; t++) {
    play_tick_unpaused();
    flush_draw_queue(-1);
    o.scores.push_back(score);
    o.difficulties.push_back(difficulty);
  }
  o.score = score;
  o.stage = stage;
  o.stage_tick = stage_tick;
  o.lives = lives;
  o.coins = coins;
  o.difficulty = difficulty;
  o.random = rand_state;
  o.player = player_pos;
  return o;
}

class ReplayStartTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    build_shape_tables();
    build_sine_tables();
    use_builtin_schedule();
    // A fresh process's world, with a new game set up in it.
    reset_world();
    static WorldSnapshot reset;
    save_world(&reset);
    start_game(0);
    save_world(&fresh);
    // An earlier game, played on until it left shots in flight, used slots
    // and effects behind, the queue unflushed.
    reset_world();
    set_control_source(scripted);
    controls_tick = 0;
    start_game(2);
    for (int t = 0; t < 700; t++) {
      play_tick_unpaused();
      if (t < 699)
        flush_draw_queue(-1);
    }
    // The counters of the frame routine, the mode machine, the attract
    // sequence and the HUD, which a logic test does not run: as a game
    // program has them, something other than a fresh process's.
    save_world(&after_a_game);
    for (int i = 0; i < world_global_count(); i++) {
      const int at = world_global_offset(i);
      if (world_global_role(i) == NotRecorded && world_global_size(i) == sizeof(int) &&
          memcmp(after_a_game.bytes + at, reset.bytes + at, sizeof(int)) == 0) {
        const int some = 3;
        memcpy(after_a_game.bytes + at, &some, sizeof some);
      }
    }
    restore_world(&after_a_game);
    set_control_source(scripted);
    // A new game set up after it.
    coins = 3;
    start_game(0);
    save_world(&after_a_game);
  }
  static void TearDownTestSuite() { flush_draw_queue(-1); }

  // after_a_game with global i as the fresh world has it; false when the
  // two do not differ in it.
  static bool swapped(int i, WorldSnapshot* out) {
    *out = after_a_game;
    const int at = world_global_offset(i);
    const int n = world_global_size(i);
    if (memcmp(out->bytes + at, fresh.bytes + at, static_cast<size_t>(n)) == 0)
      return false;
    memcpy(out->bytes + at, fresh.bytes + at, static_cast<size_t>(n));
    return true;
  }

  static WorldSnapshot fresh;
  static WorldSnapshot after_a_game;
};

WorldSnapshot ReplayStartTest::fresh;
WorldSnapshot ReplayStartTest::after_a_game;

TEST_F(ReplayStartTest, NoGlobalAReplayLeavesOutChangesTheGame) {
  const Outcome expected = play_from(&after_a_game);
  ASSERT_GT(expected.scores.size(), 1000u) << "the game ended early";
  int differing = 0;
  static WorldSnapshot start;
  for (int i = 0; i < world_global_count(); i++) {
    if (world_global_role(i) != NotRecorded || world_global_is_address(i) || !swapped(i, &start))
      continue;
    differing++;
    EXPECT_TRUE(play_from(&start) == expected) << world_global_name(i) << " changes the game";
  }
  // Most of them were something else.
  EXPECT_GE(differing, 15);
}

// The comparison above sees a difference where there is one: the random
// generator's position, which the header carries, changes the game.
TEST_F(ReplayStartTest, AGlobalAReplayCarriesSwappedChangesTheGame) {
  const Outcome expected = play_from(&after_a_game);
  std::vector<std::string> changing;
  static WorldSnapshot start;
  for (int i = 0; i < world_global_count(); i++)
    if (world_global_role(i) != NotRecorded && swapped(i, &start) && !(play_from(&start) == expected))
      changing.push_back(world_global_name(i));
  EXPECT_NE(std::find(changing.begin(), changing.end(), "rand_state"), changing.end());
  std::printf("carried globals that change this game: %s\n", ::testing::PrintToString(changing).c_str());
}

}  // namespace
