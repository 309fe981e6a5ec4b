// The player driven through the controls record: entering, moving, dashing,
// falling and lives lost, the continue prompt, items and stage ends, the
// fly-away, shots from the held button and in the demonstration, the camera
// follow, and the play and demonstration ticks. Pictures are read from the
// draws queued, with every texture slot named by its own number.
#include <gtest/gtest.h>

#include <cstring>

#include "driver/game_mode.h"
#include "driver/mode.h"
#include "objects/actors.h"
#include "prefs/prefs.h"
#include "recorder.h"
#include "render/texture.h"
#include "stage/camera.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/player.h"
#include "stage/schedule.h"
#include "stage/shots.h"
#include "stage_fixture.h"

namespace {

const double Straight = 4 * 1.41421356;

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_stage_state();
    for (int slot = 0; slot < TextureSlots; slot++)
      texture_table[slot] = slot;
    clear_records();
  }
  // In control on the ground line or in the air, past the blinking.
  static void take_control(double x, double y) {
    player_phase = Active;
    phase_ticks = 500;
    player_pos = {x, y, 240.0};
  }
  // One update just before a fall ends.
  static void about_to_land() {
    player_phase = Falling;
    phase_ticks = 99;
  }
};

TEST_F(PlayerTest, GameStartsFrozenAndBlinkingThenTakesControl) {
  held_controls.horizontal = 1;
  run_player(127);
  EXPECT_EQ(player_phase, Entering);
  EXPECT_EQ(caption_phase, Entering);
  EXPECT_DOUBLE_EQ(player_pos.x, 0.0);  // frozen in place
  EXPECT_EQ(stage_tick, 127);
  run_player(1);
  EXPECT_EQ(player_phase, Active);
  EXPECT_DOUBLE_EQ(player_pos.x, 0.0);
  run_player(1);
  EXPECT_DOUBLE_EQ(player_pos.x, Straight);
  EXPECT_EQ(stage_tick, 129);
}

TEST_F(PlayerTest, MovesStraightAsFarAsDiagonallyAndStaysInTheBox) {
  const struct { double x, y; int h, v; double want_x, want_y; } cases[] = {
      {0, 300, 1, 0, Straight, 300},       {0, 300, -1, 0, -Straight, 300},
      {0, 300, 0, -1, 0, 300 - Straight},  {0, 300, 1, 1, 4, 304},
      {0, 300, -1, -1, -4, 296},           {255, 300, 1, 0, 256, 300},
      {-255, 300, -1, 0, -256, 300},       {0, 66, 0, -1, 0, 64},
      {0, 399, 0, 1, 0, 400},              {0, 300, 0, 0, 0, 300},
  };
  for (const auto& c : cases) {
    take_control(c.x, c.y);
    held_controls.horizontal = c.h;
    held_controls.vertical = c.v;
    run_player(1);
    EXPECT_NEAR(player_pos.x, c.want_x, 1e-9) << c.x << "," << c.y << " by " << c.h << "," << c.v;
    EXPECT_NEAR(player_pos.y, c.want_y, 1e-9) << c.x << "," << c.y << " by " << c.h << "," << c.v;
    EXPECT_DOUBLE_EQ(player_pos.z, 240.0);
  }
}

TEST_F(PlayerTest, DashStartsNearTheGroundOnlyInControl) {
  const struct { int phase; double y; int button; int contact; int want; } cases[] = {
      {Active, 391, 1, 0, Dashing},     {Active, 390, 1, 0, Active},
      {Active, 400, 0, 3, Dashing},     {Active, 300, 0, 3, Active},
      {Recovering, 400, 1, 0, Recovering}, {Entering, 400, 1, 0, Entering},
  };
  for (const auto& c : cases) {
    take_control(0, c.y);
    player_phase = c.phase;
    phase_ticks = 10;
    held_controls.dash = c.button;
    player_contact = c.contact;
    run_player(1);
    EXPECT_EQ(player_phase, c.want) << "phase " << c.phase << " y " << c.y;
    EXPECT_EQ(player_contact, 0);
  }
}

TEST_F(PlayerTest, DashRunsIntoTheDepthLeavesAfterImagesAndReturns) {
  take_control(10, 400);
  held_controls.dash = 1;
  run_player(1);
  held_controls.dash = 0;
  ASSERT_EQ(player_phase, Dashing);
  run_player(40);
  EXPECT_DOUBLE_EQ(player_pos.z, 240 + 39 * 5 - 10);  // 39 steps in, then the first step back
  player_contact = 2;  // a projectile does not hit a dashing player
  run_player(1);
  EXPECT_EQ(player_phase, Dashing);
  EXPECT_EQ(player_contact, 0);
  run_player(18);
  EXPECT_EQ(player_phase, Dashing);
  run_player(1);  // dash tick 60
  EXPECT_EQ(player_phase, Active);
  int after_images = 0;
  for (const Effect& e : effects)
    if (e.kind == EffectAfterImage) {
      after_images++;
      EXPECT_EQ(e.look, 16);
      EXPECT_DOUBLE_EQ(e.vel.z, -10.0);
    }
  EXPECT_EQ(after_images, 9);  // dash ticks 4, 8, ..., 36
  run_player(1);
  EXPECT_DOUBLE_EQ(player_pos.z, 240.0);

  take_control(0, 400);
  player_phase = Dashing;
  phase_ticks = 5;
  player_contact = 1;
  run_player(1);
  EXPECT_EQ(player_phase, Falling);
}

// From y 64 the fall gains t / 5 a tick: 330 by fall tick 59 (y 394), 12
// more at tick 60 (y 406, past the ground line).
TEST_F(PlayerTest, FallAcceleratesWhileTheStageStandsStillAndCostsALife) {
  take_control(0, 64);
  stage_tick = 500;
  player_contact = 1;
  run_player(1);
  ASSERT_EQ(player_phase, Falling);
  EXPECT_EQ(stage_tick, 501);  // the update that is hit still moves on
  double last_y = player_pos.y;
  double last_step = 0;
  bool passed_ground = false;
  for (int i = 1; i < 100; i++) {
    clear_records();
    run_player(1);
    const double step = player_pos.y - last_y;
    if (passed_ground) {
      EXPECT_EQ(step, 0) << "update " << i;
    } else {
      EXPECT_GE(step, last_step) << "update " << i;
    }
    passed_ground = player_pos.y > 400;
    last_step = step;
    last_y = player_pos.y;
    // Spinning while it falls, lying flat once down.
    ASSERT_EQ(draws_queued.size(), 1u) << "update " << i;
    EXPECT_EQ(draws_queued[0].picture, passed_ground ? 58 : 57) << "update " << i;
    EXPECT_DOUBLE_EQ(draws_queued[0].y, player_pos.y) << "update " << i;
    if (passed_ground) {
      EXPECT_EQ(draws_queued[0].angle, 0.0) << "update " << i;
    }
    if (i == 59) {
      EXPECT_DOUBLE_EQ(player_pos.y, 394.0);
      EXPECT_EQ(draws_queued[0].angle, 29.0);  // whole degrees: 59 / 2
    }
    if (i == 60) {
      EXPECT_DOUBLE_EQ(player_pos.y, 406.0);
    }
  }
  EXPECT_TRUE(passed_ground);
  EXPECT_EQ(player_phase, Falling);
  EXPECT_EQ(stage_tick, 501);
  EXPECT_EQ(lives, 3);
  run_player(1);
  EXPECT_EQ(player_phase, Recovering);
  EXPECT_EQ(lives, 2);
  EXPECT_EQ(stage_tick, 501);
  run_player(1);
  EXPECT_EQ(stage_tick, 502);
  EXPECT_DOUBLE_EQ(player_pos.y, 400.0);
}

TEST_F(PlayerTest, ALostLifeEasesDifficultyFromTheStageNumberUpToNine) {
  const struct { int stage; double before, after; } cases[] = {
      {2, 3.5, 2.5}, {3, 3.5, 3.5}, {2, 3.0, 2.0}, {2, 2.99, 2.99},
      {2, 9.2, 9.2}, {0, 9.0, 8.0}, {0, 0.5, 0.5},
  };
  for (const auto& c : cases) {
    stage = c.stage;
    difficulty = c.before;
    lives = 3;
    about_to_land();
    run_player(1);
    EXPECT_DOUBLE_EQ(difficulty, c.after) << "stage " << c.stage << " difficulty " << c.before;
  }
}

TEST_F(PlayerTest, LastLifeWithoutCoinsLiesDownFadesOutAndEndsTheGame) {
  lives = 1;
  about_to_land();
  run_player(1);
  ASSERT_EQ(player_phase, Defeated);
  int updates = 0;
  while (player_phase == Defeated && updates < 1000) {
    run_player(1);
    updates++;
  }
  EXPECT_EQ(updates, 121);
  EXPECT_EQ(caption_phase, FadingOut);
  const int tick = stage_tick;
  for (int t = 1; t <= 120; t++) {
    run_player(1);
    ASSERT_EQ(stage_tick, tick) << "fade update " << t;
    EXPECT_DOUBLE_EQ(fade_level, t >= 100 ? 1.0 : t * 0.01) << "fade update " << t;
  }
  EXPECT_EQ(update_player(stage_tick, 0), -1);
}

TEST_F(PlayerTest, ContinuePromptTakesACoinOnYes) {
  const struct { int score, after; } cases[] = {{3, 4}, {10, 11}, {19, 19}, {29, 29}};
  for (const auto& c : cases) {
    memset(player_shots, 0, sizeof player_shots);
    lives = 1;
    coins = 2;
    score = c.score;
    about_to_land();
    run_player(1);
    ASSERT_EQ(player_phase, ContinuePrompt);
    EXPECT_DOUBLE_EQ(player_pos.x, -1.0);  // "Yes" chosen
    held_controls.shot = 1;
    run_player(60);  // too early to answer
    EXPECT_EQ(player_phase, ContinuePrompt);
    EXPECT_EQ(shots_in_flight(), 0);
    run_player(1);
    EXPECT_EQ(player_phase, Recovering);
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(lives, 3);
    EXPECT_EQ(score, c.after) << "score " << c.score;
    held_controls.shot = 0;
  }
}

TEST_F(PlayerTest, ContinuePromptEndsOnNoOrAfterItsTime) {
  // Moving right past the middle and pressing A answers "No" at once.
  lives = 1;
  coins = 1;
  about_to_land();
  run_player(1);
  held_controls.horizontal = 1;
  held_controls.shot = 1;
  run_player(1);
  EXPECT_EQ(player_phase, FadingOut);
  EXPECT_EQ(coins, 1);

  // In the middle the button answers nothing; 1200 ticks later the game ends.
  lives = 1;
  about_to_land();
  run_player(1);
  player_pos.x = 0.0;
  held_controls.horizontal = 0;
  run_player(1200);
  EXPECT_EQ(player_phase, ContinuePrompt);
  run_player(1);
  EXPECT_EQ(player_phase, FadingOut);
  EXPECT_EQ(coins, 1);
  EXPECT_EQ(lives, 0);
}

// A coin picked up with the most coins a player can hold is not counted:
// the count never passes MaxCoins (nor overflows).
TEST_F(PlayerTest, ACoinAtTheMostCoinsLeavesTheCountThere) {
  for (const int before : {MaxCoins - 1, MaxCoins}) {
    reset_stage_state();
    take_control(0, 400);
    player_phase = Active;
    phase_ticks = 10;
    coins = before;
    player_contact = 5;  // a coin
    run_player(1);
    EXPECT_EQ(player_phase, Recovering);
    EXPECT_EQ(coins, MaxCoins) << "from " << before;
  }
}

TEST_F(PlayerTest, ItemsAndStageEndsReachThePlayerOnlyInControl) {
  // The last stage's pass raises difficulty to 9, and never lowers it.
  const struct {
    int phase, contact, want_phase, lives, coins;
    double before, difficulty;
  } cases[] = {
      {Active, 5, Recovering, 3, 1, 0, 0},     {Active, 4, Recovering, 4, 0, 0, 0},
      {Recovering, 5, Recovering, 3, 0, 0, 0}, {Active, 7, WarpingOut, 3, 0, 0, 0},
      {Dashing, 7, WarpingOut, 3, 0, 0, 0},    {Dashing, 5, Dashing, 3, 0, 0, 0},
      {WarpingOut, 8, AllClear, 3, 0, 0, 9},   {AllClear, 8, AllClear, 3, 0, 4.5, 9},
      {WarpingOut, 8, AllClear, 3, 0, 9.5, 9.5},
      {Active, 8, Active, 3, 0, 0, 0},
  };
  for (const auto& c : cases) {
    reset_stage_state();
    take_control(0, 400);
    player_phase = c.phase;
    phase_ticks = 10;
    player_contact = c.contact;
    difficulty = c.before;
    run_player(1);
    EXPECT_EQ(player_phase, c.want_phase) << "phase " << c.phase << " contact " << c.contact;
    EXPECT_EQ(lives, c.lives) << "phase " << c.phase << " contact " << c.contact;
    EXPECT_EQ(coins, c.coins) << "phase " << c.phase << " contact " << c.contact;
    EXPECT_DOUBLE_EQ(difficulty, c.difficulty) << "phase " << c.phase << " contact " << c.contact;
  }
}

// The cleared stage's fly-away: x shrinks toward the middle, the character
// jumps ((t - 20)^2 / 2 above y - 450) and recedes 2 a tick, for 59 ticks.
TEST_F(PlayerTest, StageExitFliesAwayForFiftyNineTicks) {
  const struct { int t; double x, y, z; } path[] = {
      {1, 118, 30, 238},     // 59/60 of x 120; 361 / 2 = 180 above 300 - 450
      {20, 80, -150, 200},   // the top of the jump
      {59, 2, 610, 122},     // 1521 / 2 = 760
  };
  for (const auto& p : path) {
    player_phase = WarpingOut;
    phase_ticks = p.t - 1;
    player_pos = {120, 300, 240};
    clear_records();
    run_player(1);
    ASSERT_EQ(draws_queued.size(), 1u) << "t " << p.t;
    const QueuedDraw& d = draws_queued[0];
    EXPECT_EQ(d.picture, 49) << "t " << p.t;
    EXPECT_NEAR(d.x, p.x, 1e-9) << "t " << p.t;
    EXPECT_NEAR(d.y, p.y, 1e-9) << "t " << p.t;
    EXPECT_NEAR(d.z, p.z, 1e-9) << "t " << p.t;
    EXPECT_TRUE(shadows_drawn.empty()) << "t " << p.t;
  }
  for (int t : {60, 61}) {
    player_phase = WarpingOut;
    phase_ticks = t - 1;
    clear_records();
    run_player(1);
    EXPECT_TRUE(draws_queued.empty()) << "t " << t;
  }
}

TEST_F(PlayerTest, LongStageExitGivesABonusLifeAndControlBack) {
  player_phase = WarpingOut;
  phase_ticks = 2749;
  stage_tick = 40;
  run_player(1);
  EXPECT_EQ(player_phase, WarpingOut);
  run_player(1);
  EXPECT_EQ(player_phase, Recovering);
  EXPECT_EQ(lives, 4);
  run_player(1);
  EXPECT_EQ(player_phase, Active);
  EXPECT_EQ(stage_tick, 43);
}

// Counts the shots fired over a number of updates.
int shots_fired(int updates, int demo = 0) {
  int fired = 0;
  for (int i = 0; i < updates; i++) {
    run_player(1, demo);
    fired += shots_in_flight();
    for (Shot& s : player_shots)
      s.kind = ShotFree;
  }
  return fired;
}

// The shot leaves 20 below and 32 in front of where the update moved the player.
TEST_F(PlayerTest, ShotLeavesBelowAndInFrontOfThePlayer) {
  take_control(50, 300);
  held_controls.horizontal = 1;
  held_controls.vertical = 1;
  held_controls.shot = 1;
  run_player(1);
  ASSERT_EQ(shots_in_flight(), 1);
  EXPECT_DOUBLE_EQ(player_shots[0].pos.x, 54.0);
  EXPECT_DOUBLE_EQ(player_shots[0].pos.y, 324.0);
  EXPECT_DOUBLE_EQ(player_shots[0].pos.z, 272.0);
}

TEST_F(PlayerTest, HeldButtonFiresAtOnceThenEveryFifteenTicks) {
  take_control(0, 400);
  held_controls.shot = 1;
  EXPECT_EQ(shots_fired(1), 1);
  EXPECT_EQ(shots_fired(14), 0);
  EXPECT_EQ(shots_fired(1), 1);
  held_controls.shot = 0;
  EXPECT_EQ(shots_fired(1), 0);
  held_controls.shot = 1;
  EXPECT_EQ(shots_fired(1), 1);  // a release allows an immediate shot
  const double d = difficulty;
  EXPECT_EQ(shots_fired(15), 1);
  EXPECT_NEAR(difficulty, d + 0.0005, 1e-12);

  player_phase = Dashing;
  phase_ticks = 0;
  shot_cooldown = 0;
  EXPECT_EQ(shots_fired(20), 0);  // no shots while dashing
}

TEST_F(PlayerTest, DemonstrationFiresEverySixteenTicksWhateverItsPhase) {
  about_to_land();
  phase_ticks = 0;
  player_pos = {0, 100, 240};
  EXPECT_EQ(shots_fired(32, 1), 2);
  EXPECT_EQ(player_phase, Falling);
}

TEST_F(PlayerTest, DemonstrationNeitherSpendsNorCollectsCoins) {
  held_controls.shot = 1;
  held_controls.dash = 1;
  coins = 2;
  take_control(0, 400);
  player_contact = 5;
  run_player(1, 1);
  EXPECT_EQ(player_phase, Recovering);  // no dash with the button read released
  EXPECT_EQ(coins, 2);

  lives = 1;
  about_to_land();
  run_player(1, 1);
  ASSERT_EQ(player_phase, ContinuePrompt);
  run_player(1200, 1);
  EXPECT_EQ(coins, 2);
  run_player(1, 1);
  EXPECT_EQ(player_phase, FadingOut);
}

// Sideways by 5 cos(tick / 2 in 256ths of a turn), up and down by 5 sin(tick).
TEST_F(PlayerTest, DemonstrationSteersItself) {
  const struct { int tick; double dx, dy; } cases[] = {
      {0, 5.0, 0.0},
      {64, 5.0 * 0.70710678118654752, 5.0},  // an eighth and a quarter of a turn
      {129, 0.0, -5.0 * 0.024541228522912288},  // 64, and 129 of 256
  };
  for (const auto& c : cases) {
    take_control(0, 300);
    held_controls.horizontal = -1;
    stage_tick = c.tick;
    run_player(1, 1);
    EXPECT_NEAR(player_pos.x, c.dx, 1e-6) << "tick " << c.tick;
    EXPECT_NEAR(player_pos.y, 300.0 + c.dy, 1e-6) << "tick " << c.tick;
  }
}

TEST(CameraFollow, TrailsThePlayerAndMovesTheWorldOnlyWhenTheTickDoes) {
  reset_stage_state();
  camera_x = 0.0;
  camera_y = 400.0;
  player_pos = {100.0, 400.0, 240.0};
  last_follow_tick = 5;
  follow_camera(6);
  EXPECT_NEAR(camera_x, 3.0, 1e-6);
  EXPECT_NEAR(camera_y, 400.0, 1e-6);
  EXPECT_DOUBLE_EQ(world_speed, 32.0);
  EXPECT_DOUBLE_EQ(world_drift, camera_x * 0.0625);
  follow_camera(6);
  EXPECT_DOUBLE_EQ(world_speed, 0.0);
  EXPECT_DOUBLE_EQ(world_drift, 0.0);
  EXPECT_NEAR(camera_x, 6.0, 1e-6);  // the follow point still moves

  player_pos = {6.0 + 8.0, 400.0, 240.0};  // within 10 units it rests
  follow_camera(7);
  EXPECT_NEAR(camera_x, 6.0, 1e-6);

  player_pos = {6.0, 300.0, 240.0};  // up toward a flying player
  follow_camera(8);
  EXPECT_NEAR(camera_x, 6.0, 1e-6);
  EXPECT_NEAR(camera_y, 397.0, 1e-6);
}

class PlayTickTest : public PlayerTest {};

// The fixture starts a game from the world a fresh process has: the stage's
// first tick moves the stage tick on, and the world with it.
TEST_F(PlayTickTest, TheFirstTickOfTheFirstGameMovesTheWorld) {
  play_tick();
  EXPECT_EQ(stage_tick, 1);
  EXPECT_DOUBLE_EQ(world_speed, 32.0);
}

TEST_F(PlayTickTest, ADeathOnAScoringTickScoresOnce) {
  take_control(0, 300);
  stage_tick = 203;
  score = 0;
  player_contact = 1;
  play_tick();  // tick 204 is hit
  EXPECT_EQ(stage_tick, 204);
  EXPECT_EQ(score, 10);
  for (int i = 0; i < 50; i++)
    play_tick();
  EXPECT_EQ(stage_tick, 204);
  EXPECT_EQ(score, 10);
}

TEST_F(PlayTickTest, ReturnsGameOverWithoutScoringWhenTheTickEnds) {
  player_phase = FadingOut;
  phase_ticks = 120;
  stage_tick = 400;
  score = 50;
  EXPECT_EQ(play_tick(), GameOver);
  EXPECT_EQ(stage_tick, -1);
  EXPECT_EQ(score, 50);
}

}  // namespace

namespace {

TEST(DemoTick, PlaysTheStageByItselfWithoutScoringOrFading) {
  reset_stage_state();
  player_phase = Active;
  phase_ticks = 480;  // no shot of its own beat in the next 15 ticks
  fade_level = 0.5;
  difficulty = 1.25;
  score = 70;
  held_controls.dash = 1;  // the buttons read as released in the demonstration
  for (int i = 0; i < 15; i++)
    EXPECT_EQ(demo_tick(), Attract);
  EXPECT_EQ(stage_tick, 15);
  EXPECT_EQ(player_phase, Active);
  EXPECT_NE(player_pos.x, 0.0);  // steered by itself
  EXPECT_EQ(score, 70);
  EXPECT_DOUBLE_EQ(fade_level, 0.5);
  EXPECT_DOUBLE_EQ(difficulty, 1.25);
  EXPECT_EQ(spawn_cursor, 1);  // the timetable runs as in play: the music cue at 10
}

}  // namespace
