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

TEST(FrameWait, PacesToSeventeenMillisecondsUnlessLateOrSkipped) {
  const struct { Uint32 elapsed; int result; Uint32 wait; } cases[] = {
      {0, Play, 17},  {2, Play, 15},   {16, Play, 1}, {17, Play, 0},
      {18, Play, 0},  {1000, Play, 0}, {2, Play | FrameSkipped, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(frame_wait(c.elapsed, c.result), c.wait) << c.elapsed << " ms";
}

TEST(SkipFrame, FollowsTheSetting) {
  // setting, frame number, now, last tick, skipped
  const struct { int setting, frame, now, last, skip; } cases[] = {
      {2, 1, 100, 10, 0},  // none: every frame however late
      {1, 1, 11, 10, 0},   {1, 1, 12, 10, 1},  {1, 60, 50, 10, 0}, {1, 0, 50, 10, 0},
      {3, 0, 0, 0, 0},     {3, 1, 0, 0, 1},    {3, 2, 0, 0, 0},    {7, 6, 0, 0, 0},
      {7, 5, 0, 0, 1},     {0, 1, 99, 0, 0},   {8, 3, 99, 0, 0},   {-4, 1, 99, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(skip_frame(c.setting, c.frame, c.now, c.last), c.skip)
        << "setting " << c.setting << " frame " << c.frame;
}

TEST(StartupSettings, OutOfRangeValuesFallBackToTheDefaults) {
  const struct { int resolution, detail; } details[] = {
      {1, 1}, {2, 2}, {3, 4}, {4, 8}, {0, 4}, {5, 4}, {-1, 4}, {1 << 30, 4},
  };
  for (const auto& d : details)
    EXPECT_EQ(shape_detail_for(d.resolution), d.detail) << d.resolution;
  EXPECT_EQ(valid_frame_skip(1), 1);
  EXPECT_EQ(valid_frame_skip(7), 7);
  EXPECT_EQ(valid_frame_skip(0), 2);
  EXPECT_EQ(valid_frame_skip(8), 2);
}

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
