// The person bot and the difficulty curve: the guard on the shipped stages
// (a few fixed seeds of the average player on two stages, figures within
// bands), the bot's seeds, its replays, and the curve's table and picture.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "sim_output.h"
#include "temp_dir.h"

namespace {

const int GuardSeeds = 6;

std::string person_args(int stage, const char* skill, int seed) {
  return "--schedule builtin --stage " + std::to_string(stage) + " --bot person --skill " +
         skill + " --seed " + std::to_string(seed);
}

// Wide enough for tuning, narrow enough to catch a stage made trivial (nobody
// ever falls) or hopeless (lives lost by the handful) by a slip in its text.
struct Band {
  int stage;
  int fewest_lost;  // over all the seeds together
  int most_lost;
};
const Band guard_bands[] = {
    {0, 1, 15},  // the first stage: about a life a game, and the mothership falls
    {3, 6, 30},  // the castle: one to five lives a game
};

class PersonGuard : public ::testing::TestWithParam<Band> {};

TEST_P(PersonGuard, AveragePlayerLosesLivesWithinTheBandAndBeatsTheBoss) {
  const Band band = GetParam();
  int lost = 0;
  std::string all;
  for (int seed = 1; seed <= GuardSeeds; seed++) {
    int code = -1;
    const std::string out = run_simulator(person_args(band.stage, "average", seed), &code);
    all += out;
    ASSERT_EQ(code, 0) << out;
    const std::vector<Row> rows = parse_rows(out);
    ASSERT_EQ(rows.size(), 1u) << out;
    EXPECT_EQ(rows[0].bot, "person");
    EXPECT_TRUE(rows[0].ending == "wreck" || rows[0].ending == "boss") << out;
    EXPECT_EQ(rows[0].bosses_destroyed, 1) << out;
    lost += rows[0].lives_lost;
  }
  EXPECT_GE(lost, band.fewest_lost) << all;
  EXPECT_LE(lost, band.most_lost) << all;
}

INSTANTIATE_TEST_SUITE_P(Stages, PersonGuard, ::testing::ValuesIn(guard_bands),
                         [](const ::testing::TestParamInfo<Band>& p) {
                           return "Stage" + std::to_string(p.param.stage);
                         });

// The same seed plays the same game; other seeds move the bot's hands at
// other moments, so the games differ.
TEST(PersonBot, SeedFixesTheGameAndOtherSeedsVaryIt) {
  int code = -1;
  const std::string first = run_simulator(person_args(0, "novice", 3), &code);
  ASSERT_EQ(code, 0) << first;
  EXPECT_EQ(run_simulator(person_args(0, "novice", 3), &code), first);
  std::vector<int> frames;
  for (int seed = 1; seed <= 3; seed++) {
    const std::vector<Row> rows = parse_rows(run_simulator(person_args(0, "novice", seed), &code));
    ASSERT_EQ(rows.size(), 1u);
    frames.push_back(rows[0].frames);
  }
  EXPECT_FALSE(frames[0] == frames[1] && frames[1] == frames[2]);
}

class PersonReplay : public TempDirTest {};

// The bot's game is recorded like a player's and plays back the same.
TEST_F(PersonReplay, RecordedGamePlaysBackToTheSameScore) {
  const std::string file = path() + "/person.rpl";
  int code = -1;
  const std::string recorded = run_simulator("--schedule builtin --bot person --skill expert "
                                             "--seed 2 --lives 3 --max-ticks 9000 --record " +
                                                 file,
                                             &code);
  ASSERT_EQ(WEXITSTATUS(code), 0) << recorded;
  const std::string replayed = run_simulator("--schedule builtin --replay " + file, &code);
  EXPECT_EQ(WEXITSTATUS(code), 0) << replayed;
  EXPECT_NE(replayed.find(": match"), std::string::npos) << replayed;
}

TEST(PersonCommandLine, RefusesWhatItCannotPlay) {
  for (const char* args : {"--bot person --skill superhuman", "--bot person --seed -1",
                           "--curve --runs 0", "--curve --replay x.rpl", "--curve --continues 10",
                           "--bot replay"}) {
    int code = -1;
    run_simulator(std::string(args) + " 2>/dev/null", &code);
    EXPECT_EQ(WEXITSTATUS(code), 2) << args;
  }
}

// One line of the curve's table.
struct CurveRow {
  std::string skill;
  int stage = -1;
  double reach1 = 0, reach = 0, clear1 = 0, clear = 0, q1 = 0, median = 0, q3 = 0;
};

std::vector<CurveRow> parse_curve(const std::string& text) {
  std::vector<CurveRow> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream f(line);
    CurveRow r;
    std::string bosses;
    f >> r.skill >> r.stage >> r.reach1 >> r.reach >> r.clear1 >> r.clear >> r.q1 >> r.median >>
        r.q3 >> bosses;
    if (!f.fail())
      rows.push_back(r);
  }
  return rows;
}

class CurveTest : public TempDirTest {};

// A short curve (games cut at 20000 ticks): a line per skill and stage, shares
// that hold together, and the picture written as a PNG of its size.
TEST_F(CurveTest, PrintsEveryStageForEverySkillAndDrawsThePicture) {
  const std::string picture = path() + "/difficulty.png";
  int code = -1;
  const std::string out = run_simulator(
      "--schedule builtin --curve --runs 2 --max-ticks 20000 --picture " + picture, &code);
  ASSERT_EQ(WEXITSTATUS(code), 0) << out;
  const std::vector<CurveRow> rows = parse_curve(out);
  ASSERT_EQ(rows.size(), 24u) << out;
  const char* skills[] = {"novice", "average", "expert"};
  for (size_t i = 0; i < rows.size(); i++) {
    const CurveRow& r = rows[i];
    SCOPED_TRACE(out);
    EXPECT_EQ(r.skill, skills[i / 8]);
    EXPECT_EQ(r.stage, static_cast<int>(i % 8));
    EXPECT_LE(r.reach1, r.reach);
    EXPECT_LE(r.clear1, r.clear);
    EXPECT_LE(r.clear, r.reach);
    EXPECT_TRUE(r.q1 <= r.median && r.median <= r.q3);
    if (r.stage == 0)
      EXPECT_EQ(r.reach1, 1.0);
    else  // a stage is reached by those who cleared the one before
      EXPECT_EQ(r.reach, rows[i - 1].clear);
  }
  EXPECT_NE(out.find("# expert: loop cleared on one credit"), std::string::npos) << out;
  const std::string png = read_file_bytes(picture);
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  const unsigned char* ihdr = reinterpret_cast<const unsigned char*>(png.data()) + 16;
  EXPECT_EQ((ihdr[0] << 24) | (ihdr[1] << 16) | (ihdr[2] << 8) | ihdr[3], 1100);
  EXPECT_EQ((ihdr[4] << 24) | (ihdr[5] << 16) | (ihdr[6] << 8) | ihdr[7], 460);
}

TEST_F(CurveTest, PictureThatCannotBeWrittenFailsTheRun) {
  int code = -1;
  const std::string out = run_simulator("--schedule builtin --curve --runs 1 --max-ticks 300 "
                                        "--picture " + path() + "/missing/d.png 2>&1",
                                        &code);
  EXPECT_EQ(WEXITSTATUS(code), 1) << out;
  EXPECT_NE(out.find("cannot write the picture"), std::string::npos) << out;
}

}  // namespace
