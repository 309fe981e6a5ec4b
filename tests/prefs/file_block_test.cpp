// The file layer as the game uses it: whole files loaded and saved, created,
// empty, too large, damaged or not writable, saved through links and folder
// permissions, and a failed write that leaves the old file whole.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "capture_stdout.h"
#include "child_exit.h"
#include "player_run.h"
#include "prefs/file_block.h"
#include "temp_dir.h"

using FileBlockTest = TempDirTest;

namespace {

// Loads the file, changes its first bytes and saves it; save_file's result.
int load_change_and_save(const char* path, const std::string& first_bytes) {
  unsigned char* data = load_file(path);
  if (data == nullptr)
    return 99;
  memcpy(data, first_bytes.data(), first_bytes.size());
  const int saved = save_file(data);
  free_file(data);
  return saved;
}

mode_t mode_of(const std::string& path) {
  struct stat st = {};
  return lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

}  // namespace

TEST_F(FileBlockTest, MissingFileIsAnOpenError) {
  StdoutCapture out;
  EXPECT_EQ(load_file("nothing.here"), nullptr);
  EXPECT_EQ(out.finish(), "Open Error.\r\n");
}

TEST_F(FileBlockTest, LoadsTheWholeFileAndWritesItBackInPlace) {
  std::string bytes(3000, '\0');
  for (size_t i = 0; i < bytes.size(); i++)
    bytes[i] = static_cast<char>(i * 7);
  ASSERT_TRUE(write_file_bytes("data.bin", bytes));
  StdoutCapture out;
  unsigned char* data = load_file("data.bin");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(file_length(data), 3000);
  EXPECT_STREQ(file_path(data), "data.bin");
  EXPECT_EQ(memcmp(data, bytes.data(), bytes.size()), 0);
  data[5] = 0xEE;
  const int open_before = open_files();
  EXPECT_EQ(save_file(data), 1);
  EXPECT_EQ(save_file(data), 1);  // over the file the first save wrote
  EXPECT_EQ(open_files(), open_before) << "a save leaves a file open";
  free_file(data);
  EXPECT_EQ(out.finish(), "Read Succeed.\r\nWrite Succeed.\r\nWrite Succeed.\r\n");
  bytes[5] = static_cast<char>(0xEE);
  EXPECT_EQ(read_file_bytes("data.bin"), bytes);
  EXPECT_EQ(access("data.bin.new", F_OK), -1);  // nothing left behind
}

// Whatever lies at the temporary name (a file a crash left, or a link
// someone put there) is replaced: the save never writes through a link into
// the file it points at, and the saved file is a file of its own.
TEST_F(FileBlockTest, ALinkAtTheTemporaryNameIsReplacedNotWrittenThrough) {
  ASSERT_TRUE(write_file_bytes("other", "not the game's"));
  ASSERT_TRUE(write_file_bytes("data.bin", std::string(100, 'o')));
  ASSERT_EQ(symlink("other", "data.bin.new"), 0);
  StdoutCapture out;
  unsigned char* data = load_file("data.bin");
  ASSERT_NE(data, nullptr);
  data[0] = 'n';
  EXPECT_EQ(save_file(data), 1);
  free_file(data);
  EXPECT_EQ(out.finish(), "Read Succeed.\r\nWrite Succeed.\r\n");
  EXPECT_EQ(read_file_bytes("other"), "not the game's");
  EXPECT_EQ(read_file_bytes("data.bin"), "n" + std::string(99, 'o'));
  struct stat st;
  ASSERT_EQ(lstat("data.bin", &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(access("data.bin.new", F_OK), -1);
}

// A new file appears only at its first save, whole: a kill in between
// leaves no file rather than one of zeros.
TEST_F(FileBlockTest, CreateGivesAZeroBlockAndTheFileAppearsAtItsFirstSave) {
  StdoutCapture out;
  unsigned char* data = create_file(2536, "new.pref");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(access("new.pref", F_OK), -1);
  EXPECT_EQ(access("new.pref.new", F_OK), -1);
  EXPECT_EQ(file_length(data), 2536);
  EXPECT_TRUE(std::string(reinterpret_cast<char*>(data), 2536) == std::string(2536, '\0'));
  data[0] = 'N';
  EXPECT_EQ(save_file(data), 1);
  free_file(data);
  EXPECT_EQ(out.finish(), "CrF Succeed.\r\nWrite Succeed.\r\n");
  EXPECT_TRUE(read_file_bytes("new.pref") == "N" + std::string(2535, '\0'));
}

TEST_F(FileBlockTest, EmptyFileIsAReadErrorWithNothingToUse) {
  ASSERT_TRUE(write_file_bytes("empty", ""));
  StdoutCapture out;
  unsigned char* data = load_file("empty");
  EXPECT_EQ(out.finish(), "Read Error.\r\n");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(file_length(data), 0);
  EXPECT_STREQ(file_path(data), "");
  free_file(data);
}

TEST_F(FileBlockTest, AFolderInPlaceOfTheFileIsNeverRead) {
  ASSERT_EQ(mkdir("braxel.pref", 0755), 0);
  StdoutCapture out;
  unsigned char* data = load_file("braxel.pref");
  const std::string text = out.finish();
  if (data != nullptr) {
    EXPECT_EQ(text, "Read Error.\r\n");
    EXPECT_STREQ(file_path(data), "");
    free_file(data);
  } else {
    EXPECT_EQ(text, "Open Error.\r\n");
  }
}

TEST_F(FileBlockTest, BlocksWithoutAFileFailToSave) {
  unsigned char* data = memory_block(16);
  ASSERT_NE(data, nullptr);
  StdoutCapture out;
  EXPECT_EQ(save_file(data), 0);
  EXPECT_EQ(out.finish(), "Open Error.\r\n");
  free_file(data);
}

// A file too large to hold in memory is a failed read: nothing is read into
// the small block that stands in for it.
TEST_F(FileBlockTest, AFileTooLargeToHoldIsAReadErrorWithNothingRead) {
  FILE* f = fopen("braxel.pref", "wb");
  ASSERT_NE(f, nullptr);
  fclose(f);
  ASSERT_EQ(truncate("braxel.pref", 3LL << 30), 0);  // 3 GiB, sparse
  StdoutCapture out;
  unsigned char* data = load_file("braxel.pref");
  EXPECT_EQ(out.finish(), "Read Error.\r\n");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(file_length(data), 0);
  EXPECT_STREQ(file_path(data), "");
  free_file(data);
}

// A write that fails half-way (here: the file size limit, as on a full disk)
// must leave the old file whole and report the failure.
TEST_F(FileBlockTest, AFailedWriteLeavesTheOldFileWhole) {
  const std::string old_bytes(3000, 'o');
  ASSERT_TRUE(write_file_bytes("keep.pref", old_bytes));
  const ChildRun run = run_as_player(path(), [] {
    signal(SIGXFSZ, SIG_IGN);
    unsigned char* data = load_file("keep.pref");
    memset(data, 'n', 3000);
    struct rlimit limit = {1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    return save_file(data);
  });
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.printed, "Read Succeed.\r\nWrite Error.\r\n");
  EXPECT_EQ(read_file_bytes("keep.pref"), old_bytes);
  EXPECT_EQ(access("keep.pref.new", F_OK), -1);
}

// The safe save keeps what a plain write over the file would do: a file in a
// folder the player cannot write into is still saved; a file the player may
// not write is not.
TEST_F(FileBlockTest, SavesFollowThePermissionsOfTheFileNotTheFolder) {
  const struct {
    const char* name;
    mode_t folder_mode;
    mode_t file_mode;
    int saved;
    const char* printed;
  } cases[] = {
      {"locked folder, writable file", 0555, 0644, 1, "Read Succeed.\r\nWrite Succeed.\r\n"},
      {"writable folder, read-only file", 0755, 0444, 0, "Read Succeed.\r\nOpen Error.\r\n"},
      {"locked folder, read-only file", 0555, 0444, 0, "Read Succeed.\r\nOpen Error.\r\n"},
      {"file with group write", 0755, 0664, 1, "Read Succeed.\r\nWrite Succeed.\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(mkdir("game", 0755), 0);
    const std::string old_bytes(64, 'o');
    ASSERT_TRUE(write_file_bytes("game/braxel.pref", old_bytes));
    ASSERT_EQ(chmod("game/braxel.pref", c.file_mode), 0);
    ASSERT_EQ(chmod("game", c.folder_mode), 0);
    const ChildRun run = run_as_player(path(), [] {
      umask(022);
      return load_change_and_save("game/braxel.pref", "NEW");
    });
    EXPECT_EQ(run.result, c.saved);
    EXPECT_EQ(run.printed, c.printed);
    std::string expected = old_bytes;
    if (c.saved)
      expected.replace(0, 3, "NEW");
    EXPECT_EQ(read_file_bytes("game/braxel.pref"), expected);
    EXPECT_EQ(mode_of("game/braxel.pref") & 07777, c.file_mode);
    EXPECT_EQ(access("game/braxel.pref.new", F_OK), -1);
    ASSERT_EQ(chmod("game", 0755), 0);
    std::filesystem::remove_all("game");
  }
}

TEST_F(FileBlockTest, ASaveThroughALinkRenewsTheFileItNamesAndKeepsTheLink) {
  ASSERT_EQ(mkdir("real", 0755), 0);
  ASSERT_TRUE(write_file_bytes("real/settings.pref", std::string(64, 'o')));
  ASSERT_EQ(symlink("real/settings.pref", "braxel.pref"), 0);
  const ChildRun run =
      run_as_player(path(), [] { return load_change_and_save("braxel.pref", "NEW"); });
  EXPECT_EQ(run.result, 1);
  EXPECT_TRUE(S_ISLNK(mode_of("braxel.pref")));
  EXPECT_EQ(read_file_bytes("real/settings.pref"), "NEW" + std::string(61, 'o'));
  EXPECT_EQ(access("real/settings.pref.new", F_OK), -1);
  EXPECT_EQ(access("braxel.pref.new", F_OK), -1);
}

TEST_F(FileBlockTest, DamagedFilesAreKeptAsideWithoutReplacingOneKeptBefore) {
  char aside[64];
  ASSERT_TRUE(write_file_bytes("braxel.pref", "first"));
  ASSERT_EQ(keep_file_aside("braxel.pref", aside, sizeof aside), 1);
  EXPECT_STREQ(aside, "braxel.pref.damaged");
  ASSERT_TRUE(write_file_bytes("braxel.pref", "second"));
  ASSERT_EQ(keep_file_aside("braxel.pref", aside, sizeof aside), 1);
  EXPECT_STREQ(aside, "braxel.pref.damaged1");
  EXPECT_EQ(read_file_bytes("braxel.pref.damaged"), "first");
  EXPECT_EQ(read_file_bytes("braxel.pref.damaged1"), "second");
  EXPECT_EQ(access("braxel.pref", F_OK), -1);
  EXPECT_EQ(keep_file_aside("braxel.pref", aside, sizeof aside), 0);  // nothing to keep
}

// Every step of a save over an existing file, ended there by a kill or
// failing: the file holds the old bytes or the new ones, whole.
TEST_F(FileBlockTest, ASaveBrokenOffAtAnyStepLeavesTheOldOrTheNewFile) {
  const std::string old_bytes(3000, 'o');
  const std::string new_bytes = "NEW" + old_bytes.substr(3);
  for (const bool kill : {true, false}) {
    for (int step = 1;; step++) {
      SCOPED_TRACE((kill ? "kill at step " : "failure at step ") + std::to_string(step));
      ASSERT_TRUE(write_file_bytes("keep.pref", old_bytes));
      static int fault_step, steps_seen;
      static bool kill_there;
      fault_step = step;
      steps_seen = 0;
      kill_there = kill;
      const ChildRun run = run_as_player(path(), [] {
        file_step_hook = [] {
          if (++steps_seen != fault_step)
            return 0;
          if (kill_there)
            child_exit(70);
          return 1;
        };
        const int saved = load_change_and_save("keep.pref", "NEW");
        return steps_seen < fault_step ? 99 : saved;
      });
      const std::string left = read_file_bytes("keep.pref");
      EXPECT_TRUE(left == old_bytes || left == new_bytes) << left.size() << " bytes";
      if (run.result == 99) {
        EXPECT_EQ(left, new_bytes);
        break;
      }
      if (!kill) {
        EXPECT_EQ(left == new_bytes, run.result == 1) << run.printed;
      }
      ASSERT_LT(step, 20);
    }
  }
}

