// What the player hears from the stage: one situation per row, from a fresh
// game, and the sounds it plays in order (channel 0 for the sounds that cut
// in on the first channel, -1 for those that take a free one).
#include <gtest/gtest.h>

#include <vector>

#include "recorder.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/player.h"
#include "stage/shots.h"
#include "stage_fixture.h"

// This program links the call recorder; every recorded call is made as well,
// so that the stage runs in every test as it does in play.
[[maybe_unused]] static const bool calls_made = (perform_recorded_calls = true);

namespace {

void in_phase(int phase, int ticks, double x, double y) {
  player_phase = phase;
  phase_ticks = ticks;
  player_pos = {x, y, 240.0};
}

void land(int kind) {
  const Vec3 pos = {0, 380, 2000};
  const Vec3 still = {0, 0, 0};
  const Vec3 size = {30, 30, 1};
  add_effect(kind, 70, &pos, &still, &size);
  update_effects();
}

struct SoundCase {
  const char* situation;
  void (*act)();
  std::vector<SoundCall> heard;
};

const SoundCall Shot = {0, -1};

const SoundCase cases[] = {
    {"a shot", [] { in_phase(Active, 500, 0, 300); held_controls.shot = 1; run_player(1); },
     {Shot}},
    {"a shot with the list full",
     [] {
       for (auto& s : player_shots)
         s.kind = ShotStraight;
       in_phase(Active, 500, 0, 300);
       held_controls.shot = 1;
       run_player(1);
     },
     {Shot}},
    {"a dash", [] { in_phase(Active, 500, 0, 400); held_controls.dash = 1; run_player(1); },
     {{1, -1}}},
    {"hit", [] { in_phase(Active, 500, 0, 300); player_contact = 1; run_player(1); }, {{16, 0}}},
    {"hit by a projectile", [] { in_phase(Active, 500, 0, 300); player_contact = 2; run_player(1); },
     {{16, 0}}},
    {"hit while dashing", [] { in_phase(Dashing, 10, 0, 400); player_contact = 1; run_player(1); },
     {{16, 0}}},
    {"a coin", [] { in_phase(Active, 500, 0, 300); player_contact = 5; run_player(1); }, {{11, 0}}},
    {"a long stage exit's bonus life", [] { in_phase(WarpingOut, 2750, 0, 300); run_player(1); },
     {{11, 0}}},
    {"a life lost, lives left", [] { in_phase(Falling, 99, 0, 410); run_player(1); }, {{17, -1}}},
    {"the last life lost with a coin",
     [] {
       lives = 1;
       coins = 1;
       in_phase(Falling, 99, 0, 410);
       run_player(1);
     },
     {{17, -1}}},
    {"the last life lost without coins",
     [] {
       lives = 1;
       in_phase(Falling, 99, 0, 410);
       run_player(1);
     },
     {}},
    {"lying defeated to the end", [] { in_phase(Defeated, 120, 0, 400); run_player(1); },
     {{20, -1}}},
    // The button that answers "Yes" fires at once in the control it gives back.
    {"a continue taken",
     [] {
       coins = 1;
       in_phase(ContinuePrompt, 60, -1, 400);
       held_controls.shot = 1;
       run_player(1);
     },
     {{19, -1}, Shot}},
    {"a continue refused",
     [] {
       coins = 1;
       in_phase(ContinuePrompt, 60, 50, 400);
       held_controls.shot = 1;
       run_player(1);
     },
     {{20, -1}}},
    {"the continue question's time out", [] { in_phase(ContinuePrompt, 1200, 0, 400); run_player(1); },
     {{20, -1}}},
    {"a shell lands", [] { land(EffectShell); }, {{4, -1}}},
    {"a bomb lands", [] { land(EffectBomb); }, {{5, -1}}},
};

TEST(StageSounds, EachSituationPlaysItsSound) {
  for (const SoundCase& c : cases) {
    reset_stage_state();
    clear_records();
    c.act();
    EXPECT_EQ(sounds_played, c.heard) << c.situation;
  }
}

}  // namespace
