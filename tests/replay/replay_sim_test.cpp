// braxelsim --record and --replay: games the bots recorded play again to the
// same report and score (the determinism check CI runs on every change),
// a recording's first stage is the plain run of that stage, a changed
// control shows as a difference, another timetable is refused, and the
// fingerprint is the hash of the timetable file's bytes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "replay_files.h"
#include "temp_dir.h"
#include "timetable_file.h"

namespace {

const std::string Sim = std::string(BRAXELSIM_PROGRAM) + " --schedule builtin ";

// The report lines of an output (no comments, no column heads), with the
// bot's column left out.
std::vector<std::string> report_rows(const std::string& out) {
  std::vector<std::string> rows;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#' || line.compare(0, 5, "stage") == 0 || line == "Read Succeed.\r")
      continue;
    std::istringstream words(line);
    std::string word;
    std::string row;
    for (int i = 0; words >> word; i++)
      if (i != 1)
        row += word + " ";
    rows.push_back(row);
  }
  return rows;
}

struct BotGame {
  const char* name;
  const char* options;
  size_t stages;  // report lines
};

// clang-format off
const BotGame bot_games[] = {
  {"HunterThroughAStage", "--bot hunter --max-ticks 7000", 2},
  {"NeverToGameOver", "--bot never --lives 1", 1},
  {"HunterFromStage3", "--bot hunter --stage 3 --difficulty 6 --lives 2 --max-ticks 3000", 1},
};
// clang-format on

void PrintTo(const BotGame& g, std::ostream* out) { *out << g.name; }

class BotReplayTest : public TempDirTest, public ::testing::WithParamInterface<BotGame> {};

TEST_P(BotReplayTest, PlaysAgainToTheSameReportAndScore) {
  const BotGame& g = GetParam();
  const ProgramRun recorded = run_program(Sim + g.options + " --record game.replay");
  ASSERT_EQ(recorded.code, 0) << recorded.err;
  const std::vector<std::string> recorded_rows = report_rows(recorded.out);
  ASSERT_EQ(recorded_rows.size(), g.stages) << recorded.out;

  const ProgramRun replayed = run_program(Sim + "--replay game.replay");
  ASSERT_EQ(replayed.code, 0) << replayed.out << replayed.err;
  EXPECT_EQ(report_rows(replayed.out), recorded_rows);
  EXPECT_NE(replayed.out.find("replayed score"), std::string::npos);
  EXPECT_EQ(replayed.out.substr(replayed.out.size() - 8), ": match\n") << replayed.out;
}

INSTANTIATE_TEST_SUITE_P(Replay, BotReplayTest, ::testing::ValuesIn(bot_games),
                         [](const ::testing::TestParamInfo<BotGame>& info) { return std::string(info.param.name); });

class SimReplayTest : public TempDirTest {};

// A recorded game starts from the same world as the plain run of its stage:
// its first stage is that run's line, to the byte.
TEST_F(SimReplayTest, ARecordedGamesFirstStageIsThePlainRunOfThatStage) {
  const ProgramRun plain = run_program(Sim + "--stage 0 --bot hunter");
  const ProgramRun recorded = run_program(Sim + "--bot hunter --max-ticks 6500 --record game.replay");
  ASSERT_EQ(plain.code, 0);
  ASSERT_EQ(recorded.code, 0) << recorded.err;
  const std::string first_line = plain.out.substr(plain.out.rfind("\n0 ") + 1);
  EXPECT_EQ(recorded.out.find(first_line), recorded.out.find("\n0 ") + 1) << recorded.out;
}

// Without its shots the hunter's game scores less: the replay says so.
TEST_F(SimReplayTest, AChangedControlShowsAsADifference) {
  ASSERT_EQ(run_program(Sim + "--bot hunter --max-ticks 3000 --record game.replay").code, 0);
  std::string file = read_file_bytes("game.replay");
  const size_t runs = runs_at(file);
  const size_t count = u32_at(file, header_at("run_count"));
  size_t p = runs;
  for (size_t r = 0; r < count; r++) {
    file[p] = static_cast<char>(file[p] & ~0x10);  // the shot button let go
    p += 2;
    while ((file[p - 1] & 0x80) != 0)
      p++;
  }
  reseal(file);
  ASSERT_TRUE(write_file_bytes("changed.replay", file));
  const ProgramRun replayed = run_program(Sim + "--replay changed.replay");
  EXPECT_EQ(replayed.code, 1) << replayed.out << replayed.err;
  EXPECT_EQ(replayed.out.substr(replayed.out.size() - 9), ": DIFFER\n") << replayed.out;
}

// Neither the simulator nor the viewer plays a game on a timetable other
// than its own.
TEST_F(SimReplayTest, AGameOfAnotherTimetableIsRefused) {
  ASSERT_EQ(run_program(Sim + "--bot never --max-ticks 200 --record game.replay").code, 0);
  ASSERT_EQ(mkdir("resources", 0755), 0);
  ASSERT_TRUE(write_timetable("resources/stgseq.data",
                              {{10, 20, 0, 0, {0, 0, 3000}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0}}));
  const ProgramRun sim = run_program(std::string(BRAXELSIM_PROGRAM) + " --replay game.replay");
  EXPECT_EQ(sim.code, 2);
  EXPECT_EQ(sim.err, "braxelsim: game.replay was recorded on another timetable than the one in force\n");
  EXPECT_EQ(sim.out, "Read Succeed.\r\n");

  const ProgramRun viewer = run_program(std::string(BRAXEL_REPLAY_PROGRAM) + " game.replay");
  EXPECT_EQ(viewer.code, 1);
  EXPECT_EQ(viewer.err,
            "braxel_replay: game.replay was recorded on another timetable than "
            "resources/stgseq.data; it cannot be played here\n");
}

// The fingerprint in the header is FNV-1a (64 bits) of the timetable
// file's bytes.
TEST_F(SimReplayTest, TheTimetablesFingerprintIsTheHashOfItsFile) {
  const std::string timetable = std::string(BRAXEL_BUILD_DIR) + "/resources/stgseq.data";
  const std::string bytes = read_file_bytes(timetable);
  ASSERT_EQ(bytes.size(), 80000u);
  uint64_t hash = 14695981039346656037ULL;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  ASSERT_EQ(run_program(std::string(BRAXELSIM_PROGRAM) + " --schedule " + timetable +
                        " --bot never --max-ticks 10 --record game.replay")
                .code,
            0);
  const std::string file = read_file_bytes("game.replay");
  const size_t at = header_at("timetable");
  EXPECT_EQ(u32_at(file, at) | static_cast<uint64_t>(u32_at(file, at + 4)) << 32, hash);
}

TEST_F(SimReplayTest, RecordingNeedsABotThatPlaysThePlayTick) {
  for (const char* options : {"--bot demo --record x.replay", "--record x.replay",
                              "--bot hunter --record x.replay --replay y.replay"}) {
    const ProgramRun run = run_program(Sim + options);
    EXPECT_EQ(run.code, 2) << options;
    EXPECT_NE(run.err.find("usage: braxelsim"), std::string::npos) << options;
  }
}

}  // namespace
