// What the simulator reports, shown on small timetables made for each case: a
// boss that leaves unharmed, spawns refused when all 64 slots are taken, a
// stage whose end never comes. Also its command line and its OpenGL stand-in.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "sim_output.h"
#include "temp_dir.h"
#include "timetable_file.h"

namespace {

const int MothershipType = 24;
const int StillSpriteType = 20;
const int StageEndCueType = 55;

SpawnEntry stage_end_at(int tick) {
  return {tick, StageEndCueType, 0, 0, {0, -100, 3800}, {0, 0, 0}, {0, 0, 0}, 0, 0, 50};
}

class SimReportTest : public TempDirTest {
 protected:
  // Runs stage 0 of a timetable holding the rows, with the never bot.
  std::string run_stage0(const std::vector<SpawnEntry>& rows, const std::string& more = "") {
    const std::string file = path() + "/stgseq.data";
    EXPECT_TRUE(write_timetable(file, rows));
    int code = -1;
    const std::string out =
        run_simulator("--stage 0 --bot never --schedule " + file + " " + more, &code);
    EXPECT_EQ(code, 0) << out;
    return out;
  }
};

// A mothership placed beyond the far limit is freed in its first tick without
// being destroyed; the timetable's cue then ends the stage.
TEST_F(SimReportTest, BossThatLeavesUnharmedIsReportedAsEscaped) {
  const SpawnEntry boss = {10, MothershipType, 0, 0, {0, 0, 7000}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0};
  const std::string out = run_stage0({boss, stage_end_at(200)}, "--events");
  const std::vector<Row> rows = parse_rows(out);
  ASSERT_EQ(rows.size(), 1u) << out;
  EXPECT_EQ(rows[0].ending, "cue");
  EXPECT_EQ(rows[0].bosses_seen, 1);
  EXPECT_EQ(rows[0].bosses_destroyed, 0);
  EXPECT_EQ(rows[0].escaped, "24x1");
  EXPECT_EQ(rows[0].next_stage, 1);
  EXPECT_EQ(rows[0].lost_spawns, "none");
  // The cue is placed at tick 200 (after the one-tick frame of the spawn)
  // and lives 50 ticks.
  EXPECT_NEAR(rows[0].end_tick, 251, 2);
  EXPECT_NE(out.find("boss left without being destroyed, type 24"), std::string::npos) << out;
}

// 66 sprites that never leave fill the 64 slots: the last two are refused,
// then the stage end, so the stage runs until the tick limit.
TEST_F(SimReportTest, SpawnsRefusedForWantOfASlotAreCountedByType) {
  std::vector<SpawnEntry> rows;
  for (int i = 0; i < 66; i++)
    rows.push_back({1 + i, StillSpriteType, 0, 0, {0, 0, 3000}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0});
  rows.push_back(stage_end_at(100));
  const std::string out = run_stage0(rows, "--max-ticks 400");
  const std::vector<Row> parsed = parse_rows(out);
  ASSERT_EQ(parsed.size(), 1u) << out;
  EXPECT_EQ(parsed[0].ending, "timeout");
  EXPECT_EQ(parsed[0].frames, 400);
  EXPECT_EQ(parsed[0].slots, 64);
  EXPECT_EQ(parsed[0].lost_spawns, "20x2,55x1");
  EXPECT_EQ(parsed[0].next_stage, -1);
}

// Everything the game draws goes to the stand-in: the simulator needs no
// OpenGL entry point from outside.
TEST(SimulatorBuild, DrawsNothingThroughOpenGL) {
  const std::string command = std::string("nm -u ") + BRAXELSIM_PROGRAM;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string missing;
  char line[512];
  while (fgets(line, sizeof line, pipe) != nullptr) {
    std::string name = line;
    name = name.substr(name.find_last_of(' ') + 1);
    if (name.compare(0, 2, "gl") == 0)
      missing += name;
  }
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(missing, "");
}

TEST(SimulatorCommandLine, RefusesWhatItCannotRun) {
  for (const char* args : {"--stage 8", "--bot sleeper", "--lives 0", "--max-ticks", "--schedule /no/such/file",
                           "--frobnicate 1", "--soak -1", "--soak 1 --soak-count 0"}) {
    int code = -1;
    const std::string out = run_simulator(std::string(args) + " 2>/dev/null", &code);
    EXPECT_NE(code, 0) << args;
    EXPECT_TRUE(parse_rows(out).empty()) << args;
  }
}

// Start ages at the int limit: the actors' ages wrap while the hunter
// watches them and foresees what a spawner is about to place. Nothing may
// overflow (the sanitizer build checks) and the stage ends by its cue.
TEST_F(SimReportTest, TheHunterWatchesAgesThatWrapAtTheIntLimit) {
  const int BulletType = 10;
  const int SpawnerType = 49;
  const int near_limit = 2147483647 - 2;
  const std::vector<SpawnEntry> rows = {
      {10, StillSpriteType, 72, near_limit, {0, 300, 3000}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {20, SpawnerType, BulletType, near_limit, {0, 300, 3000}, {0, 0, -20}, {0, 0, 0}, 6, 7, 2147483647},
      stage_end_at(150)};
  const std::string out = run_stage0(rows, "--bot hunter --max-ticks 400");
  const std::vector<Row> parsed = parse_rows(out);
  ASSERT_EQ(parsed.size(), 1u) << out;
  EXPECT_EQ(parsed[0].ending, "cue");
}

// A report written to a full disk is lost: an error, said on standard error.
TEST_F(SimReportTest, ALostReportIsAnError) {
  const std::string command = std::string(BRAXELSIM_PROGRAM) +
                              " --stage 0 --bot never --schedule builtin --max-ticks 10 > /dev/full 2> " + path() +
                              "/errors.txt";
  const int status = system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(read_file_bytes(path() + "/errors.txt"),
            "braxelsim: cannot write standard output: No space left on device\n");
}

}  // namespace
