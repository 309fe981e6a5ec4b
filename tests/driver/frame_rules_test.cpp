// The frame driver's rules that need no window: pacing, frame skipping and
// the options read at start-up.
#include <gtest/gtest.h>

#include <SDL.h>

#include "driver/entry.h"
#include "driver/game_mode.h"
#include "driver/mode.h"
#include "driver/startup.h"

// frame_wait tops a frame up to 17 ms: 2 ms elapsed waits 15, and 17 or more waits 0. A
// FrameSkipped result waits 0 whatever has elapsed.
TEST(FrameWait, PacesToSeventeenMillisecondsUnlessLateOrSkipped) {
  const struct { Uint32 elapsed; int result; Uint32 wait; } cases[] = {
      {0, Play, 17},  {2, Play, 15},   {16, Play, 1}, {17, Play, 0},
      {18, Play, 0},  {1000, Play, 0}, {2, Play | FrameSkipped, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(frame_wait(c.elapsed, c.result), c.wait) << c.elapsed << " ms";
}

// Setting 1 skips a late frame: now 12 after last tick 10 skips, 11 does not, and frames 0 and 60
// are drawn regardless. Settings 3 and 7 skip frames 1 and 5 but draw 0, 2 and 6.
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

// Resolutions 1 to 4 give detail 1, 2, 4 and 8, and every other value gives 4. valid_frame_skip
// keeps 1 and 7 and turns 0 and 8 into 2.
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
