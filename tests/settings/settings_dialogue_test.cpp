// braxelsetting through a pipe: the exact Shift-JIS dialogue, the answer rule,
// and a file that comes back with only the options and the six keys changed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "temp_dir.h"
#include "tool_run.h"
#include "transcript.h"

namespace {

// Offsets in braxel.pref.
const int UpAt = 0, LeftAt = 4, RightAt = 8, DownAt = 12, AAt = 16, BAt = 20, SpareAt = 24, StartAt = 28;
const int MusicAt = 1536, ResolutionAt = 1540, FrameSkipAt = 1544, SmoothingAt = 1548;
const int CoinsAt = 1568, ScoresAt = 1572, DatesAt = 1612, CheckAt = 1932;
const size_t RecordSize = 2536;

// A record as a player's game leaves it, with every byte the tool must not
// touch made distinct (reserved areas too) and 40 bytes beyond the record.
std::string played_pref() {
  std::string b(RecordSize + 40, '\0');
  for (size_t i = 0; i < b.size(); i++)
    b[i] = static_cast<char>((i * 37 + 11) & 0xFF);
  const int32_t keys[8] = {273, 276, 275, 274, 122, 120, 304, 32};
  for (int i = 0; i < 8; i++)
    set_word(b, i * 4, keys[i]);
  set_word(b, MusicAt, 1);
  set_word(b, ResolutionAt, 3);
  set_word(b, FrameSkipAt, 2);
  set_word(b, SmoothingAt, 0);
  set_word(b, CoinsAt, 4321);
  set_word(b, ScoresAt, 98765);
  memcpy(&b[DatesAt], "24/05/17", 9);
  set_word(b, CheckAt, 4321 ^ 98765 ^ word_at(b, ScoresAt + 36));
  return b;
}

std::string with_options(std::string b, int music, int smoothing, int resolution, int frame_skip) {
  set_word(b, MusicAt, music);
  set_word(b, SmoothingAt, smoothing);
  set_word(b, ResolutionAt, resolution);
  set_word(b, FrameSkipAt, frame_skip);
  return b;
}

std::vector<std::string> folder_entries() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator("."))
    names.push_back(e.path().filename().string());
  return names;
}

const std::vector<std::string> OnlyPref = {"braxel.pref"};

class SettingsTool : public TempDirTest {};

// Runs the tool on a played file (options ON, off, fourfold, none) with input
// that answers one options page, declines the keys, and is saved.
void expect_one_pass_saved(const std::string& input, const Labels& chosen, const std::string& written) {
  const ToolRun run = run_tool(input);
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, sjis(std::string(ReadSucceed) + options_page({"ＯＮ", "無効", "４倍", "なし"}, chosen) +
                          key_dialogue(false) + Done + WriteSucceed));
  EXPECT_EQ(read_file_bytes("braxel.pref"), written);
  EXPECT_EQ(folder_entries(), OnlyPref);
}

TEST_F(SettingsTool, RefusedAnswersArePassedOverAndOnlyTheOptionsAreWritten) {
  const std::string pref = played_pref();
  ASSERT_TRUE(write_file_bytes("braxel.pref", pref));
  const std::string input =
      "\n"                                  // music: empty line
      " 1\n"                                // a leading space
      "a\n"                                 // a letter
      "2" + std::string(600, '1') + "\n"    // out of range, and longer than any buffer
      "0\n"                                 // OFF
      "9\n1\n"                              // smoothing: refused, then on
      "4\n21\n"                             // resolution: 4 refused, 21 read as 2
      "7\n-\n0\n"                           // frame skip: 7 refused, then automatic
      "1\n"                                 // confirmed
      "0\n";                                // keys unchanged
  expect_one_pass_saved(input, {"ＯＦＦ", "有効", "４倍", "自動"}, with_options(pref, 0, 1, 3, 1));
}

// The tool writes under the record's lock, after reading the file again: a
// game that saved its coins and ranking meanwhile (here while holding the
// lock) keeps them, and the answers are written beside them.
TEST_F(SettingsTool, TheWriteWaitsForTheLockAndKeepsAGamesSaveMadeUnderIt) {
  const std::string pref = played_pref();
  ASSERT_TRUE(write_file_bytes("braxel.pref", pref));
  const int lock = open("braxel.pref.lock", O_RDWR | O_CREAT, 0644);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  std::string game_saved = pref;
  set_word(game_saved, CoinsAt, 4322);
  set_word(game_saved, ScoresAt, 123450);
  set_word(game_saved, CheckAt, 4322 ^ 123450 ^ word_at(game_saved, ScoresAt + 36));
  const std::string input = "0\n1\n2\n0\n1\n0\n";  // OFF, on, resolution 3, automatic; yes; keys kept
  std::thread tool([&] {
    expect_one_pass_saved(input, {"ＯＦＦ", "有効", "４倍", "自動"}, with_options(game_saved, 0, 1, 3, 1));
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(read_file_bytes("braxel.pref") == pref) << "written while the lock was held";
  EXPECT_TRUE(write_file_bytes("braxel.pref", game_saved));
  flock(lock, LOCK_UN);
  close(lock);
  tool.join();
}

TEST_F(SettingsTool, DecliningTheSummaryAsksAgainWithTheValuesJustEntered) {
  const std::string pref = played_pref();
  ASSERT_TRUE(write_file_bytes("braxel.pref", pref));
  // Seven passes that between them give every answer of every question; each
  // but the last is declined, so the next shows its values as current.
  struct Pass {
    const char* answers;
    Labels chosen;
  };
  const Pass passes[] = {
      {"0\n0\n0\n0\n", {"ＯＦＦ", "無効", "最低", "自動"}},
      {"1\n1\n1\n1\n", {"ＯＮ", "有効", "２倍", "なし"}},
      {"0\n0\n2\n2\n", {"ＯＦＦ", "無効", "４倍", "1/2"}},
      {"1\n1\n3\n3\n", {"ＯＮ", "有効", "８倍", "1/3"}},
      {"0\n0\n0\n4\n", {"ＯＦＦ", "無効", "最低", "1/4"}},
      {"1\n1\n1\n5\n", {"ＯＮ", "有効", "２倍", "1/5"}},
      {"0\n1\n2\n6\n", {"ＯＦＦ", "有効", "４倍", "1/6"}},
  };
  std::string input;
  std::string expected = ReadSucceed;
  Labels current = {"ＯＮ", "無効", "４倍", "なし"};
  for (const Pass& pass : passes) {
    const bool last = &pass == &passes[6];
    input += std::string(pass.answers) + (last ? "1\n" : "2\n0\n");
    expected += options_page(current, pass.chosen);
    current = pass.chosen;
  }
  const ToolRun run = run_tool(input + "0\n");
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, sjis(expected + key_dialogue(false) + Done + WriteSucceed));
  // 6 for the frame skip stores 7; 2 for the resolution stores 3.
  EXPECT_EQ(read_file_bytes("braxel.pref"), with_options(pref, 0, 1, 3, 7));
}

TEST_F(SettingsTool, StoredValuesOutsideTheLabelsAreShownAsNumbers) {
  std::string pref = with_options(played_pref(), 7, -1, 0, 9);
  ASSERT_TRUE(write_file_bytes("braxel.pref", pref));
  const ToolRun run = run_tool("1\n0\n0\n1\n1\n0\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, sjis(std::string(ReadSucceed) +
                          options_page({"7", "-1", "0", "9"}, {"ＯＮ", "無効", "最低", "なし"}) +
                          key_dialogue(false) + Done + WriteSucceed));
  EXPECT_EQ(read_file_bytes("braxel.pref"), with_options(pref, 1, 0, 1, 2));
}

TEST_F(SettingsTool, LastAnswerWithoutLineEndStillCounts) {
  const std::string pref = played_pref();
  ASSERT_TRUE(write_file_bytes("braxel.pref", pref));
  const ToolRun run = run_tool("0\n0\n0\n0\n1\n0");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out.substr(run.out.size() - sjis(Done).size() - strlen(WriteSucceed)),
            sjis(std::string(Done) + WriteSucceed));
  EXPECT_EQ(read_file_bytes("braxel.pref"), with_options(pref, 0, 0, 1, 1));
}

TEST_F(SettingsTool, MissingFileIsReportedAndNotCreated) {
  const ToolRun run = run_tool("1\n1\n1\n1\n1\n0\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "Open Error.\r\n" + sjis(NotFound));
  EXPECT_TRUE(folder_entries().empty());
}

struct UnusableFile {
  const char* name;
  size_t length;
  const char* load_message;
};

class SettingsUnusableFile : public TempDirTest, public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(SettingsUnusableFile, IsTreatedAsMissingAndLeftAlone) {
  const std::string pref = played_pref().substr(0, GetParam().length);
  ASSERT_TRUE(write_file_bytes("braxel.pref", pref));
  const ToolRun run = run_tool("1\n1\n1\n1\n1\n1\n0\n0\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, GetParam().load_message + sjis(NotFound));
  EXPECT_EQ(read_file_bytes("braxel.pref"), pref);
  EXPECT_EQ(folder_entries(), OnlyPref);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsUnusableFile,
                         ::testing::Values(UnusableFile{"Empty", 0, "Read Error.\r\n"},
                                           UnusableFile{"Short", 100, "Read Succeed.\r\n"},
                                           UnusableFile{"OneByteShort", RecordSize - 1, "Read Succeed.\r\n"}),
                         [](const ::testing::TestParamInfo<UnusableFile>& info) { return std::string(info.param.name); });

// Input that ends while the tool waits: it stops there, exit code 0, and the
// file stays as it was. tail is the text of the question left waiting.
struct CutInput {
  const char* name;
  const char* input;
  const char* tail;
};

class SettingsInputEnds : public TempDirTest, public ::testing::WithParamInterface<CutInput> {};

TEST_P(SettingsInputEnds, StopsWithoutWriting) {
  const std::string pref = played_pref();
  ASSERT_TRUE(write_file_bytes("braxel.pref", pref));
  const ToolRun run = run_tool(GetParam().input);
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0);
  const std::string tail = sjis(GetParam().tail);
  ASSERT_GE(run.out.size(), tail.size());
  EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);
  EXPECT_EQ(run.out.find("Write"), std::string::npos);
  EXPECT_EQ(read_file_bytes("braxel.pref"), pref);
  EXPECT_EQ(folder_entries(), OnlyPref);
}

INSTANTIATE_TEST_SUITE_P(
    Points, SettingsInputEnds,
    ::testing::Values(CutInput{"NoInput", "", "現在の設定　ＯＮ\n"},
                      CutInput{"OnlyRefusedLines", "1\nx\n\n", "現在の設定　無効\n"},
                      CutInput{"AtConfirmation", "1\n0\n2\n1\n", "この設定でよろしいですか？（No：0、Yes：1）\n"},
                      CutInput{"InSecondPage", "1\n0\n2\n1\n0\n1\n", "現在の設定　無効\n"},
                      CutInput{"AtKeyQuestion", "1\n0\n2\n1\n1\n", KeyQuestion},
                      CutInput{"AtMovementMenu", "1\n0\n2\n1\n1\n1\n9\n", "カーソル（反転）　：5\n"},
                      CutInput{"AtShotMenu", "1\n0\n2\n1\n1\n1\n3\n", "右CTL、右ALT　：5\n"}),
    [](const ::testing::TestParamInfo<CutInput>& info) { return std::string(info.param.name); });

// Each movement set and shot pair, with the key codes the game will read.
struct KeyChoice {
  int choice;
  int32_t up, down, left, right, a, b;
};

class SettingsKeys : public TempDirTest, public ::testing::WithParamInterface<KeyChoice> {};

TEST_P(SettingsKeys, ChoiceIsStoredInTheSixKeyFields) {
  const KeyChoice& k = GetParam();
  const std::string pref = played_pref();
  ASSERT_TRUE(write_file_bytes("braxel.pref", pref));
  const std::string pick = std::to_string(k.choice) + "\n";
  // Options answered as stored; 6 (one past the last choice) and a letter
  // are refused by both menus.
  const ToolRun run = run_tool("1\n0\n2\n1\n1\n" "1\n" "6\n" + pick + "x\n6\n" + pick);
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, sjis(std::string(ReadSucceed) +
                          options_page({"ＯＮ", "無効", "４倍", "なし"}, {"ＯＮ", "無効", "４倍", "なし"}) +
                          key_dialogue(true) + Done + WriteSucceed));
  std::string expected = pref;
  set_word(expected, UpAt, k.up);
  set_word(expected, DownAt, k.down);
  set_word(expected, LeftAt, k.left);
  set_word(expected, RightAt, k.right);
  set_word(expected, AAt, k.a);
  set_word(expected, BAt, k.b);
  const std::string written = read_file_bytes("braxel.pref");
  EXPECT_EQ(written, expected);
  EXPECT_EQ(word_at(written, SpareAt), 304);
  EXPECT_EQ(word_at(written, StartAt), 32);
}

INSTANTIATE_TEST_SUITE_P(Sets, SettingsKeys,
                         ::testing::Values(KeyChoice{0, 273, 274, 276, 275, 122, 120},
                                           KeyChoice{1, 264, 261, 260, 262, 304, 122},
                                           KeyChoice{2, 264, 258, 260, 262, 308, 306},
                                           KeyChoice{3, 105, 107, 106, 108, 306, 308},
                                           KeyChoice{4, 119, 115, 97, 100, 307, 305},
                                           KeyChoice{5, 274, 273, 275, 276, 305, 307}),
                         [](const ::testing::TestParamInfo<KeyChoice>& info) {
                           return "Choice" + std::to_string(info.param.choice);
                         });

// Each input line is one answer whatever bytes it holds: a NUL at its start
// (or anywhere in a line longer than the tool's buffer) refuses that line
// alone and never swallows the answer on the next one.
TEST_F(SettingsTool, LinesHoldingNulBytesAreEachOneRefusedAnswer) {
  const std::string pref = played_pref();
  ASSERT_TRUE(write_file_bytes("braxel.pref", pref));
  const std::string nul(1, '\0');
  const std::string input = nul + "\n"                           // music: a lone NUL, refused
                            "0\n" +                              // OFF
                            nul + "1\n"                           // smoothing: NUL first, refused
                            "1\n" +                              // on
                            std::string(300, '9') + nul + "\n"    // resolution: long, NUL past the buffer
                            "0" + nul + "7\n"                     // a NUL after the first byte: 0
                            "1\n"                                // frame skip: none
                            "1\n"                                // confirmed
                            "0\n";                               // keys unchanged
  expect_one_pass_saved(input, {"ＯＦＦ", "有効", "最低", "なし"}, with_options(pref, 0, 1, 1, 2));
}

// A dialogue written to a full disk is lost: the tool says so on standard
// error. Its exit code stays 0, and the answers it read are still saved.
TEST_F(SettingsTool, ALostDialogueIsReportedOnStandardError) {
  const std::string pref = played_pref();
  ASSERT_TRUE(write_file_bytes("braxel.pref", pref));
  ASSERT_TRUE(write_file_bytes("answers.txt", "0\n1\n0\n0\n1\n0\n"));
  const int status =
      system((std::string(BRAXELSETTING_PATH) + " < answers.txt > /dev/full 2> errors.txt").c_str());
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read_file_bytes("errors.txt"), "braxelsetting: cannot write standard output: No space left on device\n");
  EXPECT_EQ(read_file_bytes("braxel.pref"), with_options(pref, 0, 1, 1, 1));
}

}  // namespace
