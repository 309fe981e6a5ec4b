// The stage tools under hostile input: endless or huge files, outputs that
// cannot be written, a full standard output, NUL and control bytes and
// megabyte-long words in a source. Every read ends, a failure writes
// nothing and names the output, and every message is one short line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "stage_source.h"
#include "temp_dir.h"

namespace {

const std::string StageDir = std::string(BRAXEL_SOURCE_DIR) + "/stages";
const std::string Stagec = STAGEC_PROGRAM;
const std::string Stagedump = STAGEDUMP_PROGRAM;

// The exit status of a shell command that may run 60 seconds at most (124
// when it had to be stopped); standard error goes to errors.txt.
int run(const std::string& command) {
  const int status = std::system(("timeout 60 " + command + " 2> errors.txt").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> errors_of(const std::string& text) {
  Diagnostics diag;
  std::vector<SourceStage> stages;
  parse_stage_source("stage0.stg", text, &stages, &diag);
  return diag.errors;
}

class StageTools : public TempDirTest {};

// Options may come after the sources; an option without its value is a
// usage error that writes nothing.
TEST_F(StageTools, OptionsFollowTheSourcesAndNeedTheirValues) {
  EXPECT_EQ(0, run(Stagec + " " + StageDir + " --data after.data"));
  struct stat st;
  ASSERT_EQ(0, stat("after.data", &st));
  EXPECT_EQ(80000, st.st_size);

  for (const char* option : {"--data", "--builtin", "--timelines"}) {
    EXPECT_EQ(2, run(Stagec + " " + StageDir + " " + option)) << option;
    EXPECT_EQ(read_file_bytes("errors.txt"),
              "usage: braxel_stagec [--unchecked] [--data FILE] [--builtin FILE] [--timelines DIR] SOURCE...\n")
        << option;
  }
  EXPECT_EQ(entries("."), (std::vector<std::string>{"after.data", "errors.txt"}));
}

// A stage given twice, by its file's name and by a "stage N" line in
// another file, is an error at the second, which names the first.
TEST_F(StageTools, AStageGivenTwiceNamesTheFileThatGaveItFirst) {
  ASSERT_TRUE(write_file_bytes("again.stg", "stage 3\n" + read_file_bytes(StageDir + "/stage3.stg")));
  EXPECT_EQ(1, run(Stagec + " --data twice.data " + StageDir + " again.stg"));
  EXPECT_EQ("again.stg:1: stage: stage 3 is also given in " + StageDir + "/stage3.stg\n"
            "braxel_stagec: 1 error, nothing written\n",
            read_file_bytes("errors.txt"));
  EXPECT_EQ((std::vector<std::string>{"again.stg", "errors.txt"}), entries("."));
}

// A device that never ends, as the data to read back, as a source, or as
// the old output to compare with: each read stops and the tool says why.
TEST_F(StageTools, EndlessFilesAreRefusedWithoutReadingThemToTheEnd) {
  EXPECT_EQ(1, run(Stagedump + " /dev/zero"));
  EXPECT_NE(std::string::npos, read_file_bytes("errors.txt").find("/dev/zero holds more than")) << read_file_bytes("errors.txt");
  EXPECT_EQ(1, run(Stagec + " /dev/zero"));
  EXPECT_NE(std::string::npos, read_file_bytes("errors.txt").find("/dev/zero:0: holds more than"));
  EXPECT_EQ(1, run(Stagec + " --data /dev/full " + StageDir));
  EXPECT_EQ("braxel_stagec: the data file /dev/full is not a regular file; nothing written\n",
            read_file_bytes("errors.txt"));
  struct stat st;
  ASSERT_EQ(0, stat("/dev/full", &st));
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// Outputs appear together or not at all: one that cannot be written (a
// missing folder, a folder in the place of a file) leaves every other as it
// was and no temporary file behind, and the message names it.
TEST_F(StageTools, AnOutputThatCannotBeWrittenLeavesEveryOutputAsItWas) {
  ASSERT_TRUE(write_file_bytes("old.data", "the data file of an earlier run"));
  EXPECT_EQ(1, run(Stagec + " --data old.data --builtin rows.inc --timelines missing " + StageDir));
  EXPECT_EQ("braxel_stagec: cannot write the timeline picture missing/stage0.png: No such file or directory; "
            "nothing written\n",
            read_file_bytes("errors.txt"));
  EXPECT_EQ("the data file of an earlier run", read_file_bytes("old.data"));
  EXPECT_EQ((std::vector<std::string>{"errors.txt", "old.data"}), entries("."));

  ASSERT_EQ(0, run(Stagec + " --data good.data " + StageDir));
  ASSERT_EQ(0, mkdir("split", 0755));
  ASSERT_EQ(0, mkdir("split/stage5.stg", 0755));
  EXPECT_EQ(1, run(Stagedump + " good.data --split split"));
  EXPECT_EQ("braxel_stagedump: the stage source split/stage5.stg is not a regular file; nothing written\n",
            read_file_bytes("errors.txt"));
  EXPECT_EQ((std::vector<std::string>{"stage5.stg"}), entries("split"));
}

TEST_F(StageTools, AFullStandardOutputIsAnError) {
  ASSERT_EQ(0, run(Stagec + " --data good.data " + StageDir));
  EXPECT_EQ(1, run(Stagedump + " good.data > /dev/full"));
  EXPECT_EQ("braxel_stagedump: cannot write standard output: No space left on device\n", read_file_bytes("errors.txt"));
}

// A NUL byte never ends a word early: the word is refused whole, and the
// message shows the byte as \x00.
TEST(StageSource, AWordHoldingANulIsRefused) {
  const std::string nul(1, '\0');
  const struct {
    std::string entry;
    const char* says;
  } cases[] = {
      {"10" + nul + "0 Coin look=CoinB pos=0,0,3000", "stage0.stg:1: tick: \"10\\x000\" is not a whole number"},
      {"100 Coin" + nul + "x look=13 pos=0,0,3000", "stage0.stg:1: type: \"Coin\\x00x\" is not a name or a whole number"},
      {"100 Coin look=CoinB" + nul + " pos=0,0,3000", "stage0.stg:1: look: \"CoinB\\x00\" is not a name or a whole number"},
      {"100 Coin look=CoinB pos=0,0,3000" + nul + "1", "stage0.stg:1: pos: \"0,0,3000\\x001\" is not three numbers"},
      {"100 Coin look" + nul + "=CoinB pos=0,0,3000", "stage0.stg:1: look\\x00: unknown field"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> errors = errors_of(c.entry + "\n");
    ASSERT_EQ(1u, errors.size()) << c.says;
    EXPECT_EQ(0u, errors[0].find(c.says)) << errors[0];
    EXPECT_EQ(std::string::npos, errors[0].find('\0'));
  }
}

// A megabyte-long word is quoted short, and control bytes come out escaped.
TEST(StageSource, MessagesQuoteWordsShortAndEscaped) {
  const std::string long_word(1 << 20, 'W');
  std::vector<std::string> errors = errors_of("100 " + long_word + " look=13\n");
  ASSERT_EQ(1u, errors.size());
  EXPECT_EQ("stage0.stg:1: type: \"" + long_word.substr(0, 64) + "...\" is not a name or a whole number",
            errors[0]);
  errors = errors_of("100 Coin look=\x1b[31mCoinB\n");
  ASSERT_EQ(1u, errors.size());
  EXPECT_EQ(0u, errors[0].find("stage0.stg:1: look: \"\\x1b[31mCoinB\" is not a name or a whole number")) << errors[0];
}

}  // namespace
