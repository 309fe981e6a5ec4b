#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

#include "capture_stdout.h"
#include "prefs/file_block.h"
#include "temp_dir.h"

using FileBlockTest = TempDirTest;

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

// A write that fails half-way (here: the file size limit, as on a full disk)
// must leave the old file whole and report the failure.
TEST_F(FileBlockTest, AFailedWriteLeavesTheOldFileWhole) {
  const std::string old_bytes(3000, 'o');
  ASSERT_TRUE(write_file_bytes("keep.pref", old_bytes));
  fflush(stdout);
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(pipe_fds[1], 1);
    signal(SIGXFSZ, SIG_IGN);
    unsigned char* data = load_file("keep.pref");
    memset(data, 'n', 3000);
    struct rlimit limit = {1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    const int result = save_file(data);
    fflush(stdout);
    _exit(result == 0 ? 0 : 1);
  }
  close(pipe_fds[1]);
  std::string text;
  char buf[256];
  ssize_t n;
  while ((n = read(pipe_fds[0], buf, sizeof buf)) > 0)
    text.append(buf, static_cast<size_t>(n));
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(text, "Read Succeed.\r\nWrite Error.\r\n");
  EXPECT_EQ(read_file_bytes("keep.pref"), old_bytes);
  EXPECT_EQ(access("keep.pref.new", F_OK), -1);
}
