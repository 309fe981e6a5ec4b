// Controllers in a running game: the timetable places them, the play tick
// runs them, and what the player sees follows.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "driver/mode.h"
#include "gl_capture.h"
#include "gl_window.h"
#include "objects/actors.h"
#include "objects/game_start.h"
#include "platform/sound.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/shapes.h"
#include "render/texture.h"
#include "stage/captions.h"
#include "stage/controls.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/scenery.h"
#include "stage/schedule.h"
#include "stage/shots.h"
#include "world_setup.h"

namespace {

void no_controls(PlayerControls* out) { *out = PlayerControls{}; }

class StageFlowTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    static bool ready = false;
    if (!ready) {
      open_audio();
      install_coded_font(large_font_glyphs, LargeFontGlyphs);
      install_coded_font(small_font_glyphs, SmallFontGlyphs);
      ready = true;
    }
    set_up_stage_flow_world();
    set_control_source(no_controls);
    // Two quiet stages: only the rows a test adds.
    for (int s = 0; s < 2; s++)
      for (SpawnEntry& e : spawn_schedule[s])
        e = SpawnEntry{INT_MAX, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0};
  }
  void TearDown() override {
    flush_draw_queue(-1);
    set_control_source(nullptr);
    use_builtin_schedule();
  }
  // Each tick's drawing is dropped, as a skipped frame would.
  void tick() {
    play_tick();
    flush_draw_queue(-1);
  }
};

TEST_F(StageFlowTest, TheStageEndCueMovesTheGameToTheNextStageWithItsCaption) {
  spawn_schedule[0][0] = SpawnEntry{10, StageEndCue, 0, -20, {0, 300, 1000}, {0, 0, 0}, {0, 0, 0}, 0, 0, 30};
  start_game(0);
  int ticks = 0;
  while (stage == 0 && ticks < 400) {
    tick();
    ticks++;
  }
  ASSERT_EQ(stage, 1) << "no stage change in " << ticks << " ticks";
  // Placed at stage tick 10, its age runs from -20: the next stage starts in
  // the pass that finds it at age 30, fifty ticks after it was placed.
  EXPECT_EQ(ticks, 61);
  EXPECT_LT(stage_tick, 2);
  for (const Actor& a : actors)
    EXPECT_EQ(a.type, 0);
  ticks = 0;
  while (caption_phase != 0 && ticks < 300) {
    tick();
    ticks++;
  }
  ASSERT_EQ(caption_phase, 0);
  ASSERT_LT(stage_tick, 300);
  const auto quads = quads_seen(capture(FrontView, [] { draw_stage_captions(); }));
  EXPECT_EQ(text_seen(quads), "  2nd Stage    Ese-Urawa ");
}

TEST_F(StageFlowTest, ASpawnerWaveFillsExactlyTheSlotsItShould) {
  // Spawns still sprites (look 40, age 7) at its ages 0, 10, 20 and 30, then
  // ends at age 35.
  spawn_schedule[0][0] =
      SpawnEntry{5, Spawner, StillSprite, 7, {500, 300, 3000}, {0, 0, 0}, {0, 0, 0}, 40, 10, 35};
  start_game(0);
  for (int i = 0; i < 60; i++)
    tick();
  std::vector<int> live;
  for (int s = 0; s < ActorSlots; s++)
    if (actors[s].type != 0)
      live.push_back(s);
  ASSERT_EQ(live, (std::vector<int>{1, 2, 3, 4}));
  for (int s : live) {
    EXPECT_EQ(actors[s].type, StillSprite);
    EXPECT_EQ(actors[s].look, 40);
    EXPECT_DOUBLE_EQ(actors[s].pos.x, 500);
    EXPECT_DOUBLE_EQ(actors[s].pos.z, 3000);
  }
  // Ten ticks apart; the first ran in the pass that made it, as it lies
  // above its spawner.
  EXPECT_EQ(actors[1].age - actors[2].age, 10);
  EXPECT_EQ(actors[2].age - actors[3].age, 10);
  EXPECT_EQ(actors[3].age - actors[4].age, 10);
  // The last one: placed at stage tick 5, the spawner first ran at 6 and
  // reached age 30 at 36; the sprite then also ran in that pass.
  EXPECT_EQ(actors[4].age, 7 + 1 + (60 - 36));
}

}  // namespace
