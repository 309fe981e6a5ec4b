// Every stage of the timetable the game ships, played to its end by each bot
// of the simulator: the report lines it prints must show a stage that ends,
// bosses destroyed, no stage end lost for want of an actor slot, and the loop
// from the last stage back to the first.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One line of the report table.
struct Row {
  int stage = -1;
  std::string bot;
  int frames = 0;
  std::string ending;
  int lives_lost = 0;
  int bosses_destroyed = 0;
  int bosses_seen = 0;
  std::string escaped;
  bool all_clear = false;
  int next_stage = -1;
  double handover_difficulty = 0;
  std::string lost_spawns;
};

std::string run_simulator(const std::string& arguments, int* exit_code) {
  const std::string command = std::string(BRAXELSIM_PROGRAM) + " " + arguments;
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  if (pipe == nullptr)
    return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    out.append(buffer, n);
  *exit_code = pclose(pipe);
  return out;
}

std::vector<Row> parse_rows(const std::string& text) {
  std::vector<Row> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#' || line.compare(0, 5, "stage") == 0)
      continue;
    std::istringstream f(line);
    Row r;
    std::string difficulty, lives, tick, score, slots, bosses, all_clear;
    f >> r.stage >> r.bot >> difficulty >> lives >> r.frames >> tick >> r.ending >> r.lives_lost >>
        score >> slots >> bosses >> r.escaped >> all_clear >> r.next_stage >>
        r.handover_difficulty >> r.lost_spawns;
    if (f.fail())
      continue;
    sscanf(bosses.c_str(), "%d/%d", &r.bosses_destroyed, &r.bosses_seen);
    r.all_clear = all_clear == "yes";
    rows.push_back(r);
  }
  return rows;
}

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
  const std::string args = "--stage " + std::to_string(stage) + " --bot all --lives 999";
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
                           "--frobnicate 1"}) {
    int code = -1;
    const std::string out = run_simulator(std::string(args) + " 2>/dev/null", &code);
    EXPECT_NE(code, 0) << args;
    EXPECT_TRUE(parse_rows(out).empty()) << args;
  }
}

}  // namespace
