// The attract sequence frame by frame: each page for its frames, the stages the
// demonstrations play, START on the logos and on the title screen, the title's
// logo and blinking prompt, and the coin award after a game.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "attract_fixture.h"
#include "fake_input.h"
#include "driver/game_mode.h"
#include "driver/mode.h"
#include "frontend/attract.h"
#include "objects/actors.h"
#include "recorder.h"
#include "stage/game_state.h"

namespace {

int demo_ticks_run = 0;
// Wraps demo_tick and counts its calls, so the cycle test can check one demo tick per AttractDemo
// frame.
int counting_demo_tick() {
  demo_ticks_run++;
  return demo_tick();
}

// One stretch of consecutive frames spent in the same attract state.
struct StateRun {
  int state;
  int frames;
};

// Runs frames and lists the states met at the start of each frame as runs.
std::vector<StateRun> state_runs(int frames) {
  std::vector<StateRun> runs;
  for (int i = 0; i < frames; i++) {
    // A new run starts whenever the state read before a frame differs from the last run's, so a
    // state met twice apart gives two runs, as AttractStopMusic does at the start and end of the
    // cycle.
    if (runs.empty() || runs.back().state != attract_state)
      runs.push_back({attract_state, 0});
    runs.back().frames++;
    EXPECT_EQ(run_attract(1), Attract) << "frame " << i;
  }
  return runs;
}

TEST_F(AttractTest, ACycleShowsEachPageForItsFramesAndDemonstratesStageOneFirst) {
  set_demo_tick(counting_demo_tick);
  // After entering with 0, the first counted frame is spent in AttractStopMusic.
  EXPECT_EQ(run_attract(0), Attract);
  const std::vector<StateRun> expected = {
      {AttractStopMusic, 1},     {AttractTitlePicture, 240}, {AttractJingle, 1},
      {AttractLogoFlyIn, 360},   {AttractTitleScreen, 640},  {AttractDemoStart, 1},
      {AttractDemo, 750},        {AttractDemoEnd, 1},        {AttractRankingPicture, 60},
      {AttractRankingPage, 940}, {AttractNextPicture, 1},    {AttractStopMusic, 1},
  };
  // The cycle totals 1+240+1+360+640+1+750+1+60+940+1+1 = 2996 frames; its last single frame is
  // the start of the next cycle.
  int cycle = 0;
  for (const StateRun& r : expected)
    cycle += r.frames;
  const auto runs = state_runs(cycle);
  ASSERT_EQ(runs.size(), expected.size());
  for (size_t i = 0; i < runs.size(); i++) {
    EXPECT_EQ(runs[i].state, expected[i].state) << "run " << i;
    EXPECT_EQ(runs[i].frames, expected[i].frames) << "state " << runs[i].state;
  }
  EXPECT_EQ(demo_ticks_run, 750);
  EXPECT_EQ(stage, 1);
  EXPECT_DOUBLE_EQ(camera_y, 240.0);
}

TEST_F(AttractTest, DemonstrationsRotateThroughStagesOneTwoThreeZero) {
  // The first demonstration of the run plays stage 1.
  const int expected[] = {1, 2, 3, 0, 1};
  // Each pass forces a fresh demonstration start, yet the stage still advances, so the rotation is
  // kept across entries rather than taken from the counter.
  for (int s : expected) {
    enter(AttractDemoStart, 0);
    frame();
    EXPECT_EQ(attract_state, AttractDemo);
    EXPECT_EQ(stage, s);
    EXPECT_EQ(score, s);  // a fresh game at that stage
  }
}

// A demonstration tick with a coin kept where the player stands.
int coin_seen_in_recovery = 0;
int coin_magnet_demo_tick() {
  // Static so the same coin is reused from tick to tick: once it has been collected (its actor is
  // no longer a Coin), a new one is spawned at the player; otherwise it is moved back onto the
  // player.
  static int slot = -1;
  const Vec3 still = {0.0, 0.0, 0.0};
  if (slot < 0 || actors[slot].type != Coin)
    slot = spawn_actor(Coin, 13, 0, &player_pos, &still, &still);
  else
    actors[slot].pos = player_pos;
  const int r = demo_tick();
  // Counts demo ticks that end with player_phase 1; the test reads a nonzero count as the coin
  // having been taken.
  coin_seen_in_recovery += player_phase == 1;
  return r;
}

TEST_F(AttractTest, CoinsPickedUpInTheDemonstrationAreNotKept) {
  set_demo_tick(coin_magnet_demo_tick);
  coins = 4;
  enter(AttractDemoStart, 0);
  // 751 frames are the start frame plus the 750 demonstration frames, which leaves the state at
  // AttractDemoEnd.
  for (int i = 0; i < 751; i++)
    frame();
  EXPECT_EQ(attract_state, AttractDemoEnd);
  EXPECT_GT(coin_seen_in_recovery, 0);  // the player did take coins
  EXPECT_EQ(coins, 4);
}

TEST_F(AttractTest, StartJumpsToTheTitleScreenAndStartOnItBeginsAGame) {
  run_attract(0);
  // Twenty frames from the restart land inside the 240-frame title picture.
  for (int i = 0; i < 20; i++)
    frame();
  ASSERT_EQ(attract_state, AttractTitlePicture);
  // Cleared before the press, so music_commands holds only what the press causes.
  clear_records();
  ASSERT_TRUE(fake_key(SDLK_SPACE, true));
  EXPECT_EQ(frame(), Attract);
  // The key is released after one frame; held into the next title-screen frame it would start a
  // game, as the next test shows.
  ASSERT_TRUE(fake_key(SDLK_SPACE, false));
  EXPECT_EQ(attract_state, AttractTitleScreen);
  EXPECT_EQ(attract_ticks, 21);  // the counter runs on
  EXPECT_EQ(music_commands, std::vector<int>{5});  // stop: whatever played ends
  for (int i = 0; i < 50; i++)
    ASSERT_EQ(frame(), Attract);
  clear_records();
  ASSERT_TRUE(fake_key(SDLK_SPACE, true));
  // After 50 quiet title-screen frames, a fresh press returns NewGame.
  EXPECT_EQ(frame(), NewGame);
  ASSERT_TRUE(fake_key(SDLK_SPACE, false));
  EXPECT_TRUE(music_commands.empty());
  // The press was consumed: the next frame is the title screen again.
  EXPECT_EQ(frame(), Attract);
}

TEST_F(AttractTest, StartAtTheLogosLastFrameIsLeftToTheTitleScreensOwnTest) {
  // The press lands on the logo's last frame. The timing check shows that the frame returns
  // without blocking on the key. The key is still held, so the title screen's first frame starts a
  // game.
  enter(AttractLogoFlyIn, 360);
  ASSERT_TRUE(fake_key(SDLK_SPACE, true));
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(frame(), Attract);
  const auto waited = std::chrono::steady_clock::now() - before;
  EXPECT_LT(waited, std::chrono::milliseconds(500));  // did not wait for the release
  EXPECT_EQ(attract_state, AttractTitleScreen);
  EXPECT_EQ(frame(), NewGame);
  ASSERT_TRUE(fake_key(SDLK_SPACE, false));
}

TEST_F(AttractTest, TitleScreenReachedLateInTheDemonstrationStaysUntilStart) {
  // counter when START is pressed, frames to run after, state then
  const struct {
    int pressed_at;
    int frames;
    int state;
  } cases[] = {
      {401, 597, AttractTitleScreen},   // hands over when the counter meets 1000
      {401, 598, AttractDemoStart},
      {1201, 3000, AttractTitleScreen},  // past 1000: never hands over
  };
  for (const auto& c : cases) {
    enter(AttractDemoStart, 0);
    frame();
    // The demonstration runs until its counter reaches the press point, so the title screen is
    // entered from inside the demonstration with that counter.
    while (attract_ticks < c.pressed_at)
      frame();
    ASSERT_EQ(attract_ticks, c.pressed_at);
    ASSERT_TRUE(fake_key(SDLK_SPACE, true));
    frame();
    ASSERT_TRUE(fake_key(SDLK_SPACE, false));
    ASSERT_EQ(attract_state, AttractTitleScreen);
    for (int i = 0; i < c.frames; i++)
      frame();
    EXPECT_EQ(attract_state, c.state) << "pressed at " << c.pressed_at;
  }
}

TEST_F(AttractTest, TitlePictureAndTheLogoFlyingIn) {
  // These slots carry the fixture's coded textures, so each picture is recognised by the code read
  // back from its quad.
  title_slot = TitlePictureSlot;
  logo_slot = TitleLogoSlot;
  enter(AttractTitlePicture, 5);
  auto quads = frame_quads();
  ASSERT_EQ(quads.size(), 1u);
  expect_quad(quads[0], 224, 0, 240, 512, 512, 1, 1, 1, 1);

  // The jingle's frame is the flight's first: logo at depth 40, alpha 0.28.
  enter(AttractJingle, 241);
  clear_records();
  auto prims = frame_prims();
  EXPECT_EQ(sound_ids(), std::vector<int>{21});
  quads = quads_seen(prims);
  ASSERT_EQ(quads.size(), 2u);
  expect_quad(quads[0], 224, 0, 240, 512, 512, 1, 1, 1, 1);
  expect_quad(quads[1], 229, 0, 144, 256, 128, 1, 1, 1, 0.28);
  EXPECT_NEAR(depth_of(prims, 229), 40, 0.05);
  // The picture is drawn far behind the logo, at depth 480 against 40.
  EXPECT_NEAR(depth_of(prims, 224), 480, 0.05);
  EXPECT_EQ(attract_ticks, 1);

  // At n 45 the logo has turned 90 degrees; at 180 a full turn.
  const struct {
    int n;
    double half_w, half_h, picture, alpha;
  } flight[] = {
      {45, 128, 256, 0.91, 0.37},
      {180, 256, 128, 0.64, 0.64},
      {360, 256, 128, 0.28, 1.0},
  };
  for (const auto& f : flight) {
    enter(AttractLogoFlyIn, f.n);
    prims = frame_prims();
    quads = quads_seen(prims);
    ASSERT_EQ(quads.size(), 2u);
    // The picture darkens as the logo arrives, reaching 0.28 at n 360 while the logo's alpha
    // reaches 1.
    expect_quad(quads[0], 224, 0, 240, 512, 512, f.picture, f.picture, f.picture, 1);
    expect_quad(quads[1], 229, 0, 144, f.half_w, f.half_h, 1, 1, 1, f.alpha);
    // Logo depth is n + 40, so at n 180 it is 220.
    EXPECT_NEAR(depth_of(prims, 229), f.n + 40, 0.05) << f.n;
  }
  // n 360 is the flight's last frame, so the sequence has moved on to the title screen.
  EXPECT_EQ(attract_state, AttractTitleScreen);

  // The night picture has a jingle of its own.
  title_slot = NightTitlePictureSlot;
  logo_slot = NightLogoSlot;
  enter(AttractJingle, 0);
  clear_records();
  frame();
  EXPECT_EQ(sound_ids(), std::vector<int>{30});
}

TEST_F(AttractTest, TitleScreenBlinksPressStartEvery32Frames) {
  title_slot = NightTitlePictureSlot;
  logo_slot = NightLogoSlot;
  for (int n : {400, 415, 416, 447, 448, 999}) {
    enter(AttractTitleScreen, n);
    const auto prims = frame_prims();
    const auto quads = quads_seen(prims);
    // Bit 5 of n gates the prompt for 32 counter values at a time: 400 and 415 have it clear, 416
    // and 447 have it set, 448 has it clear again, and 999 has it set.
    const bool shown = (n & 32) != 0;
    // With the prompt there are 2 + 12 + 4 = 18 quads (picture, logo, "Press START " and "RIMO");
    // without it there are 2 + 4 = 6.
    ASSERT_EQ(quads.size(), shown ? 18u : 6u) << n;
    expect_quad(quads[0], 226, 0, 240, 512, 512, 0.3, 0.3, 0.3, 1);
    expect_quad(quads[1], 227, 0, 144, 256, 128, 1, 1, 1, 1);
    EXPECT_NEAR(depth_of(prims, 227), 400, 0.05);
    size_t next = 2;
    if (shown) {
      expect_text(quads, 2, "Press START ", -40, 280, 4, 1, 1, 1, 1);
      next += 12;
    }
    expect_text(quads, next, "RIMO", -24, 320, 8, 0.4, 0.9, 0.9, 0.9);
  }
}

TEST_F(AttractTest, CoinAwardAfterAGameBelowNineCoins) {
  // Eight coins still earns the award, while nine does not (see the next test); frames 1 to 99
  // show the first pair of award pictures and leave coins and sound untouched.
  coins = 8;
  run_attract(-AttractAfterGame);
  frame();
  ASSERT_EQ(attract_state, AttractCoinAward);
  clear_records();
  for (int n = 1; n < 100; n++) {
    const auto quads = frame_quads();
    ASSERT_EQ(quads.size(), 2u);
    expect_quad(quads[0], 28, -32, 400, 32, 32, 1, 1, 1, 1);
    expect_quad(quads[1], 29, 32, 400, 32, 32, 1, 1, 1, 1);
  }
  EXPECT_EQ(coins, 8);
  EXPECT_TRUE(sounds_played.empty());
  auto quads = frame_quads();  // the award's 100th frame
  EXPECT_EQ(coins, 9);
  EXPECT_EQ(sound_ids(), std::vector<int>{14});
  ASSERT_EQ(quads.size(), 2u);
  expect_quad(quads[0], 30, -32, 400, 32, 32, 1, 1, 1, 1);
  expect_quad(quads[1], 31, 32, 400, 32, 32, 1, 1, 1, 1);
  // Frames 101 to 179 continue the award; the 180th moves to AttractDemoEnd with the coin and its
  // sound counted once.
  for (int n = 101; n < 180; n++)
    frame();
  EXPECT_EQ(attract_state, AttractCoinAward);
  frame();
  EXPECT_EQ(attract_state, AttractDemoEnd);
  EXPECT_EQ(coins, 9);
  EXPECT_EQ(sound_ids(), std::vector<int>{14});  // once
}

TEST_F(AttractTest, NoCoinAwardWithNineCoinsOrMore) {
  // With nine or more coins, the after-game frame draws nothing and goes straight to
  // AttractDemoEnd, then to the ranking picture.
  for (int c : {9, 12}) {
    coins = c;
    run_attract(-AttractAfterGame);
    EXPECT_TRUE(frame_quads().empty());
    EXPECT_EQ(attract_state, AttractDemoEnd);
    frame();
    EXPECT_EQ(attract_state, AttractRankingPicture);
    EXPECT_EQ(coins, c);
  }
}

TEST_F(AttractTest, OneCycleInEightShowsTheNightPictureWithItsLogo) {
  std::map<int, int> seen;
  // Over 400 draws a one-in-eight choice expects about 50 night pictures; the bounds of 20 and 80
  // leave room for chance.
  for (int i = 0; i < 400; i++) {
    enter(AttractNextPicture, 0);
    frame();
    EXPECT_EQ(attract_state, AttractStopMusic);
    EXPECT_EQ(logo_slot, title_slot == TitlePictureSlot ? TitleLogoSlot : NightLogoSlot);
    seen[title_slot]++;
  }
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_GT(seen[NightTitlePictureSlot], 20);
  EXPECT_LT(seen[NightTitlePictureSlot], 80);
}

TEST_F(AttractTest, UnknownStatesRestartTheSequence) {
  // States 11, 19, 22 and 1000 aren't handled by the sequence; each one restarts it at
  // AttractStopMusic with the counter at 1.
  for (int s : {11, 19, 22, 1000}) {
    enter(s, 77);
    frame();
    EXPECT_EQ(attract_state, AttractStopMusic) << s;
    EXPECT_EQ(attract_ticks, 1) << s;
  }
}

}  // namespace
