// The golden replays of golden/: games recorded once and kept, each on the
// timetable beside them. Every later build must play each to its recorded
// score, stage and ticks. When one differs, play has changed: if that is
// meant, move GameplayVersion (src/replay/file.h) and record them again
// with golden/regenerate.sh; if not, the change broke the game.
//
// The writers at the end are not run by the suite: regenerate.sh runs them
// for the games the simulator's bots do not play.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "driver/mode.h"
#include "driver/world.h"
#include "objects/game_start.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/shapes.h"
#include "replay/record.h"
#include "stage/controls.h"
#include "stage/game_state.h"
#include "stage/schedule.h"
#include "replay_files.h"
#include "temp_dir.h"

namespace {

const std::string golden = std::string(BRAXEL_SOURCE_DIR) + "/tests/replay/golden/";

// clang-format off
const char* const golden_replays[] = {
  "hunter-loop.replay",   // the hunter through the stages, as far as it gets
  "scripted.replay",      // every control, changing every few ticks
  "continue.replay",      // a game that continues twice, then ends
  "stage0.replay", "stage1.replay", "stage2.replay", "stage3.replay",
  "stage4.replay", "stage5.replay", "stage6.replay", "stage7.replay",
};
// clang-format on

class GoldenReplayTest : public TempDirTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GoldenReplayTest, PlaysToItsRecordedScoreAndStage) {
  const std::string file = golden + GetParam();
  const ProgramRun sim = run_program(std::string(BRAXELSIM_PROGRAM) + " --schedule " + golden +
                                     "stgseq.data --replay " + file);
  EXPECT_EQ(sim.code, 0) << sim.err << "\n" << sim.out;
  EXPECT_NE(sim.out.find(": match\n"), std::string::npos)
      << GetParam() << " no longer plays as recorded: play has changed. If that is meant, move "
      << "GameplayVersion and run tests/replay/golden/regenerate.sh.\n"
      << sim.out;
}

INSTANTIATE_TEST_SUITE_P(Replay, GoldenReplayTest, ::testing::ValuesIn(golden_replays),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           name = name.substr(0, name.find('.'));
                           for (char& c : name)
                             if (c == '-')
                               c = '_';
                           return name;
                         });

// The continuing game shows its continues in its score's last digit.
TEST(GoldenReplays, TheContinuingGameContinued) {
  const std::string file = read_file_bytes(golden + "continue.replay");
  ASSERT_GT(file.size(), HeaderBytes);
  EXPECT_EQ(u32_at(file, header_at("ending")), 1u);  // game over
  EXPECT_EQ(u32_at(file, header_at("final_score")) % 10, 2u);
}

// The writers: a game recorded in this process on the golden timetable,
// from a fresh start with the given coins, controls by the given source,
// until its game over or ticks.
int write_tick = 0;

void every_control(PlayerControls* out) {
  const int t = write_tick++;
  const int step = t / 7 + t / 23;
  *out = PlayerControls{step % 3 - 1, (step / 3) % 3 - 1, (t / 4) % 3 != 0, step % 13 == 0};
}

// Stands still with the shot held: hit sooner or later, and then says yes
// at the continue prompt.
void stand_and_shoot(PlayerControls* out) { *out = PlayerControls{0, 0, 1, 0}; }

void write_golden(const char* name, ControlSource controls, int start_coins, int ticks) {
  const char* dir = getenv("BRAXEL_GOLDEN_DIR");
  if (dir == nullptr)
    GTEST_SKIP() << "BRAXEL_GOLDEN_DIR names the folder to write to";
  build_shape_tables();
  build_sine_tables();
  ASSERT_TRUE(load_schedule_file((std::string(dir) + "/stgseq.data").c_str()));
  reset_world();
  write_tick = 0;
  set_control_source(controls);
  coins = start_coins;
  start_game(0);
  arm_recording();
  for (int t = 0; t < ticks && stage_tick != -1; t++) {
    note_play_tick();
    play_tick_unpaused();
    flush_draw_queue(-1);
  }
  ASSERT_TRUE(finish_recording(stage_tick == -1 ? EndedGameOver : EndedToTitle));
  ASSERT_TRUE(save_recording((std::string(dir) + "/" + name).c_str()));
  printf("%s: score %d at stage %d\n", name, score, stage);
}

TEST(GoldenReplayWriter, DISABLED_Scripted) { write_golden("scripted.replay", every_control, 0, 12000); }

TEST(GoldenReplayWriter, DISABLED_Continue) { write_golden("continue.replay", stand_and_shoot, 2, 200000); }

}  // namespace
