// The file layer as the game uses it: whole files loaded and saved, created,
// empty, too large, damaged or not writable, saved through links and folder
// permissions, and a failed write that leaves the old file whole.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "capture_stdout.h"
#include "prefs/file_block.h"
#include "temp_dir.h"

using FileBlockTest = TempDirTest;

namespace {

// What a run of body in a child process printed, and the value it returned.
struct ChildRun {
  std::string printed;
  int result;
};

// Runs body in a child process, as the player would: when the tests run as
// root, the test folder is handed to an ordinary user and the child becomes
// that user, so that permissions hold for it.
ChildRun run_as_player(const std::string& dir, const std::function<int()>& body) {
  const uid_t player = 65534;
  fflush(stdout);
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0)
    return {"pipe failed", -1};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_fds[1], 1);
    close(pipe_fds[0]);
    if (geteuid() == 0) {
      if (lchown(dir.c_str(), player, player) != 0)
        _exit(120);
      for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        (void)!lchown(entry.path().c_str(), player, player);
      if (setgroups(0, nullptr) != 0 || setgid(player) != 0 || setuid(player) != 0)
        _exit(121);
    }
    const int result = body();
    fflush(stdout);
    _exit(result);
  }
  close(pipe_fds[1]);
  ChildRun run = {"", -1};
  char buf[256];
  ssize_t n;
  while ((n = read(pipe_fds[0], buf, sizeof buf)) > 0)
    run.printed.append(buf, static_cast<size_t>(n));
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status))
    run.result = WEXITSTATUS(status);
  return run;
}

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
  EXPECT_EQ(save_file(data), 1);
  free_file(data);
  EXPECT_EQ(out.finish(), "Read Succeed.\r\nWrite Succeed.\r\n");
  bytes[5] = static_cast<char>(0xEE);
  EXPECT_EQ(read_file_bytes("data.bin"), bytes);
  EXPECT_EQ(access("data.bin.new", F_OK), -1);  // nothing left behind
}

TEST_F(FileBlockTest, CreateWritesZerosAndAZeroBlock) {
  StdoutCapture out;
  unsigned char* data = create_file(2536, "new.pref");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(out.finish(), "CrF Succeed.\r\n");
  EXPECT_EQ(read_file_bytes("new.pref"), std::string(2536, '\0'));
  EXPECT_EQ(file_length(data), 2536);
  for (int i = 0; i < 2536; i++)
    ASSERT_EQ(data[i], 0);
  free_file(data);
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
