#include <gtest/gtest.h>

#include <SDL.h>
#include <GL/gl.h>

#include <cstring>

#include "driver/entry.h"
#include "driver/game_mode.h"
#include "driver/mode.h"
#include "driver/startup.h"
#include "fake_input.h"
#include "gl_window.h"
#include "screen.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "prefs/prefs.h"
#include "stage/game_start.h"
#include "stage/game_state.h"

class ModeTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    memset(&record, 0, sizeof record);
    set_default_keys(&record);
    apply_keys(&record);
    prefs_record = &record;
    frame_skip = 2;
    start_game(0);
  }
  void TearDown() override {
    release_all_keys();
    prefs_record = nullptr;
  }
  Prefs record;
};

TEST_F(ModeTest, EscapeQuitsFromTheAttractModeOnly) {
  EXPECT_EQ(mode_step(AttractReset) & ModeMask, Attract);
  EXPECT_EQ(mode_step(0) & ModeMask, Attract);
  ASSERT_TRUE(fake_key(SDLK_ESCAPE, true));
  {
    DelayedKey release(SDLK_ESCAPE, false, 200);
    EXPECT_EQ(mode_step(0) & ModeMask, Quit);
  }
  ASSERT_TRUE(fake_key(SDLK_ESCAPE, true));
  {
    DelayedKey release(SDLK_ESCAPE, false, 200);
    EXPECT_EQ(mode_step(Play) & ModeMask, AttractReset);
  }
  EXPECT_EQ(current_mode & ModeMask, AttractReset);
}

TEST_F(ModeTest, NewGameStartsAtStageFourWithTheDigitKeyHeld) {
  EXPECT_EQ(mode_step(NewGame) & ModeMask, Play);
  EXPECT_EQ(stage, 0);
  EXPECT_EQ(mode_frames, 0);
  ASSERT_TRUE(fake_key(SDLK_4, true));
  EXPECT_EQ(mode_step(NewGame) & ModeMask, Play);
  EXPECT_EQ(stage, 3);
  EXPECT_EQ(score, 3);
  EXPECT_DOUBLE_EQ(difficulty, 6.0);
}

TEST_F(ModeTest, StartPausesOnlyWhenAllowedAndResumesOnRelease) {
  stage_tick = 50;
  ASSERT_TRUE(fake_key(SDLK_SPACE, true));
  EXPECT_EQ(mode_step(Play) & ModeMask, Play);  // first 120 ticks: ignored
  stage_tick = 200;
  player_phase = 4;
  EXPECT_EQ(mode_step(0) & ModeMask, Play);  // dashing: ignored
  player_phase = 0;
  {
    DelayedKey release(SDLK_SPACE, false, 200);
    EXPECT_EQ(mode_step(0) & ModeMask, Paused);
  }
  const int tick = stage_tick;
  EXPECT_EQ(mode_step(0), Paused);
  EXPECT_EQ(stage_tick, tick);  // nothing runs while paused
  ASSERT_TRUE(fake_key(SDLK_SPACE, true));
  {
    DelayedKey release(SDLK_SPACE, false, 200);
    EXPECT_EQ(mode_step(0), Play);
  }
  ASSERT_TRUE(fake_key(SDLK_ESCAPE, true));
  {
    DelayedKey release(SDLK_ESCAPE, false, 200);
    EXPECT_EQ(mode_step(Paused), AttractReset);
  }
}

TEST_F(ModeTest, GameOverEntersTheRankingThenHandsOverToTheAttractSequence) {
  score = 4321;
  record.scores[0] = 5000;
  EXPECT_EQ(mode_step(GameOver) & ModeMask, AfterRanking);
  EXPECT_EQ(last_rank, 1);
  EXPECT_EQ(record.scores[1], 4321);
  EXPECT_EQ(mode_step(0) & ModeMask, Attract);
}

TEST_F(ModeTest, PlayTickScoresEveryFourthTickAndSetsTheLevel) {
  score = 0;
  difficulty = 0.99995;
  stage_tick = -1;  // the player's update turns it into tick 0
  EXPECT_EQ(play_tick(), Play);
  EXPECT_EQ(score, 10);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(play_tick(), Play);  // tick 1
  EXPECT_EQ(level, 2);           // difficulty passed 1.0 on the tick before
  EXPECT_EQ(score, 10);
  for (int i = 0; i < 3; i++)
    play_tick();
  EXPECT_EQ(stage_tick, 4);
  EXPECT_EQ(score, 20);
  EXPECT_DOUBLE_EQ(fade_level, 0.96);
}

TEST_F(ModeTest, FrameSkipSettingLeavesFramesUndrawn) {
  frame_skip = 3;
  frame_number = 0;
  mode_step(Play);
  int results[6];
  for (int& r : results)
    r = mode_step(0);
  // frame 0 was the first call; frames 1..6 follow
  for (int i = 0; i < 6; i++)
    EXPECT_EQ((results[i] & FrameSkipped) != 0, (i + 1) % 2 != 0) << "frame " << i + 1;

  // Automatic: a late frame is skipped, and the next compares with its tick.
  frame_skip = 1;
  frame_number = 1;
  const int before = tick_now();
  last_frame_tick = before - 5;
  EXPECT_NE(mode_step(0) & FrameSkipped, 0);
  EXPECT_GE(last_frame_tick, before);
}

TEST_F(ModeTest, ADrawnFrameShowsTheClearColour) {
  glClearColor(0.01f, 0.02f, 0.1f, 0.0f);
  frame_skip = 2;
  EXPECT_EQ(mode_step(Attract), Attract);
  EXPECT_EQ(mode_step(0), Attract);
  unsigned char pixel[3] = {};
  ASSERT_TRUE(screen_pixel(320, 240, pixel));
  EXPECT_NEAR(pixel[0], 3, 1);
  EXPECT_NEAR(pixel[1], 5, 1);
  EXPECT_NEAR(pixel[2], 26, 1);
}

TEST_F(ModeTest, LoadProgressShowsItsGrey) {
  for (double g : {0.9, 0.5, 0.0}) {
    show_load_progress(g);
    unsigned char pixel[3] = {};
    ASSERT_TRUE(screen_pixel(10, 10, pixel));
    EXPECT_NEAR(pixel[0], g * 255, 1);
    EXPECT_EQ(pixel[0], pixel[2]);
  }
}
