// Every stage of the timetable the game is built with, played to its end by
// each bot of the simulator: the report lines it prints must show a stage
// that ends, bosses destroyed, no stage end lost for want of an actor slot,
// and the loop from the last stage back to the first. (The built-in table is
// compiled from the same stage sources as resources/stgseq.data, and is
// never stale in a tree that links another tree's resources.)
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "sim_output.h"

namespace {

// The types that must never be refused a slot: the stage end, the bosses and
// the chain that brings one, the wreck.
bool lost_a_stage_end(const std::string& lost) {
  for (int type : {24, 30, 38, 40, 42, 43, 46, 55}) {
    const std::string key = std::to_string(type) + "x";
    for (size_t at = lost.find(key); at != std::string::npos; at = lost.find(key, at + 1))
      if (at == 0 || lost[at - 1] == ',')
        return true;
  }
  return false;
}

class StageSweep : public ::testing::TestWithParam<int> {};

TEST_P(StageSweep, EveryBotEndsTheStageTheSameWayTwice) {
  const int stage = GetParam();
  const std::string args =
      "--stage " + std::to_string(stage) + " --bot all --lives 999 --schedule builtin";
  int code = -1;
  const std::string first = run_simulator(args, &code);
  ASSERT_EQ(code, 0) << first;
  int code_again = -1;
  EXPECT_EQ(run_simulator(args, &code_again), first) << "the same run reported differently";

  const std::vector<Row> rows = parse_rows(first);
  ASSERT_EQ(rows.size(), 3u) << first;
  for (const Row& r : rows) {
    SCOPED_TRACE("stage " + std::to_string(stage) + ", bot " + r.bot + "\n" + first);
    EXPECT_TRUE(r.ending == "cue" || r.ending == "wreck" || r.ending == "boss") << r.ending;
    EXPECT_EQ(r.next_stage, (stage + 1) % 8);
    EXPECT_FALSE(lost_a_stage_end(r.lost_spawns)) << r.lost_spawns;
    if (r.bot == "hunter") {
      EXPECT_EQ(r.bosses_destroyed, r.bosses_seen);
      EXPECT_EQ(r.escaped, "-");
      if (stage == 0) {
        EXPECT_EQ(r.lives_lost, 0);
      }
    }
    if (stage == 7) {
      EXPECT_TRUE(r.all_clear);
      EXPECT_GE(r.handover_difficulty, 9.0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageSweep, ::testing::Range(0, 8));

// A game that reaches the last stage at a low difficulty leaves the all-clear
// at 9 or more: the loop starts again harder.
TEST(LastStage, AllClearHandsOverAtDifficultyNineOrMore) {
  int code = -1;
  const std::string out =
      run_simulator("--stage 7 --bot never --difficulty 0 --schedule builtin", &code);
  ASSERT_EQ(code, 0) << out;
  const std::vector<Row> rows = parse_rows(out);
  ASSERT_EQ(rows.size(), 1u) << out;
  EXPECT_TRUE(rows[0].all_clear) << out;
  EXPECT_EQ(rows[0].next_stage, 0) << out;
  EXPECT_GE(rows[0].handover_difficulty, 9.0) << out;
}

}  // namespace
