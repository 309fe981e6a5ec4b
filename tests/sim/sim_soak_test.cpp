// The soak: random timetables that the stage compiler takes with every
// check, the same bytes for the same seed, played like any other timetable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "sim_output.h"
#include "temp_dir.h"

namespace {

using SimSoakTest = TempDirTest;

// The reverse tool splits a timetable into sources, and the stage compiler,
// with every check, must compile them back to the same bytes.
TEST_F(SimSoakTest, TimetablesPassEveryCheckOfTheStageCompiler) {
  for (int seed : {1, 2, 3, 4}) {
    const std::string tried = "seed " + std::to_string(seed);
    int code = -1;
    run_simulator("--soak " + std::to_string(seed) + " --soak-data " + path() +
                      "/soak.data --stage 7 --bot never --max-ticks 1",
                  &code);
    ASSERT_EQ(code, 0) << tried;
    ASSERT_EQ(std::system("rm -rf split && mkdir split"), 0);
    const std::string round_trip = std::string(STAGEDUMP_PROGRAM) + " soak.data --split split && " +
                                   STAGEC_PROGRAM + " --data back.data split > messages.txt 2>&1";
    EXPECT_EQ(std::system(round_trip.c_str()), 0) << tried << "\n" << read_file_bytes("messages.txt");
    EXPECT_EQ(read_file_bytes("back.data"), read_file_bytes("soak.data")) << tried;
  }
}

TEST_F(SimSoakTest, ASeedPlaysTheSameBytesEveryTime) {
  const std::string args = "--soak 7 --soak-count 2 --stage 3 --max-ticks 300 --soak-data ";
  int code = -1;
  const std::string first = run_simulator(args + "first.data", &code);
  ASSERT_EQ(code, 0) << first;
  const std::string again = run_simulator(args + "again.data", &code);
  EXPECT_EQ(again, first);
  EXPECT_EQ(read_file_bytes("again.data"), read_file_bytes("first.data"));
  run_simulator("--soak 9 --stage 3 --max-ticks 1 --soak-data other.data", &code);
  EXPECT_NE(read_file_bytes("other.data"), read_file_bytes("first.data"));

  // Stage 3 with each of the three bots, on timetables 7 and 8.
  EXPECT_NE(first.find("# timetable: soak 7\n"), std::string::npos) << first;
  EXPECT_NE(first.find("# timetable: soak 8\n"), std::string::npos) << first;
  const std::vector<Row> rows = parse_rows(first);
  ASSERT_EQ(rows.size(), 6u) << first;
  long long ticks = 0;
  for (const Row& r : rows) {
    EXPECT_EQ(r.stage, 3);
    ticks += r.frames;
  }
  EXPECT_NE(first.find("# soak: 2 timetables from seed 7, " + std::to_string(ticks) + " ticks\n"),
            std::string::npos)
      << first;
}

}  // namespace
