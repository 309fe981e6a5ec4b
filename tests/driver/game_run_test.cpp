// The game program end to end: started in a fresh folder, ended by Esc, the
// window's close or a signal, with the preferences file checked afterwards.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include "fake_input.h"
#include "screen.h"
#include "temp_dir.h"

namespace {

const int RecordSize = 2536;

int32_t word_at(const std::string& bytes, size_t offset) {
  int32_t v = 0;
  memcpy(&v, bytes.data() + offset, 4);
  return v;
}

void set_word(std::string& bytes, size_t offset, int32_t v) { memcpy(&bytes[offset], &v, 4); }

class GameRunTest : public TempDirTest {
 protected:
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    release_all_keys();
    TempDirTest::TearDown();
  }

  // Starts the game with its working folder game_dir (relative to the test's
  // folder); with remove_dir the folder is removed under the running game.
  void start(const std::string& game_dir = ".", bool remove_dir = false) {
    const std::string out = path() + "/stdout.txt";
    const std::string err = path() + "/stderr.txt";
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      if (chdir(game_dir.c_str()) != 0)
        _exit(120);
      if (remove_dir && rmdir((path() + "/" + game_dir).c_str()) != 0)
        _exit(121);
      const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out_fd, 1);
      dup2(err_fd, 2);
      execl(BRAXEL_WINDOW_PROGRAM, BRAXEL_WINDOW_PROGRAM, static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  // Waits until the screen shows the game's dark blue frame colour.
  bool wait_for_first_frame() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
      unsigned char rgb[3] = {};
      if (screen_pixel(320, 240, rgb) && abs(rgb[0] - 3) <= 1 && abs(rgb[1] - 5) <= 1 &&
          abs(rgb[2] - 26) <= 1)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // Waits for the game to end; its exit code, or -1 if it did not end in time.
  int wait_for_exit() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

  // What the game printed, for failure messages.
  std::string printed() const {
    return "stdout:\n" + output() + "\nstderr:\n" + read_file_bytes(path() + "/stderr.txt");
  }

  std::string output() const { return read_file_bytes(path() + "/stdout.txt"); }

  // A record with the default keys and options, coins and a ranking.
  static std::string record(int32_t coins, int32_t check_word) {
    std::string bytes(RecordSize, '\0');
    const int32_t keys[8] = {273, 276, 275, 274, 122, 120, 304, 32};
    for (int i = 0; i < 8; i++)
      set_word(bytes, 4 * i, keys[i]);
    const int32_t options[4] = {1, 3, 2, 0};
    for (int i = 0; i < 4; i++)
      set_word(bytes, 1536 + 4 * i, options[i]);
    set_word(bytes, 1568, coins);
    set_word(bytes, 1572, 7000);  // top score
    set_word(bytes, 1932, check_word);
    return bytes;
  }

  pid_t pid_ = -1;
};

TEST_F(GameRunTest, FirstRunCreatesTheFileAndATermSignalSavesIt) {
  start();
  ASSERT_TRUE(wait_for_first_frame()) << printed();
  kill(pid_, SIGTERM);
  ASSERT_EQ(wait_for_exit(), 0);

  const std::string text = output();
  EXPECT_EQ(text.rfind("Open Error.\r\nCrF Succeed.\r\nWrite Succeed.\r\nOpened audio at ", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 16), "Write Succeed.\r\n");
  EXPECT_NE(text.find("Mix_LoadWAVError:0 "), std::string::npos);  // no resources here
  EXPECT_NE(text.find("Mix_LoadWAVError:30 "), std::string::npos);

  const std::string bytes = read_file_bytes("braxel.pref");
  ASSERT_EQ(bytes.size(), static_cast<size_t>(RecordSize));
  const int32_t keys[8] = {273, 276, 275, 274, 122, 120, 304, 32};
  for (int i = 0; i < 8; i++)
    EXPECT_EQ(word_at(bytes, 4 * i), keys[i]) << "key " << i;
  const int32_t options[4] = {1, 3, 2, 0};
  for (int i = 0; i < 4; i++)
    EXPECT_EQ(word_at(bytes, 1536 + 4 * i), options[i]) << "option " << i;
  EXPECT_EQ(word_at(bytes, 1568), 1);  // one coin to start with
  EXPECT_EQ(word_at(bytes, 1932), 1 ^ word_at(bytes, 1572) ^ word_at(bytes, 1608));
  EXPECT_EQ(access("braxel.pref.new", F_OK), -1);
}

TEST_F(GameRunTest, InterruptSavesAndKeepsCoinsAndExtraBytes) {
  std::string bytes = record(5, 5 ^ 7000);
  bytes += "tail bytes beyond the record";
  ASSERT_TRUE(write_file_bytes("braxel.pref", bytes));
  start();
  ASSERT_TRUE(wait_for_first_frame()) << printed();
  kill(pid_, SIGINT);
  ASSERT_EQ(wait_for_exit(), 0);
  EXPECT_EQ(output().rfind("Read Succeed.\r\nOpened audio at ", 0), 0u) << output();
  EXPECT_EQ(read_file_bytes("braxel.pref"), bytes);
}

TEST_F(GameRunTest, CoinsEditedWithoutTheCheckWordAreLost) {
  ASSERT_TRUE(write_file_bytes("braxel.pref", record(50, 5 ^ 7000)));
  start();
  ASSERT_TRUE(wait_for_first_frame()) << printed();
  kill(pid_, SIGTERM);
  ASSERT_EQ(wait_for_exit(), 0);
  const std::string bytes = read_file_bytes("braxel.pref");
  EXPECT_EQ(word_at(bytes, 1568), 0);
  EXPECT_EQ(word_at(bytes, 1932), 7000);
  EXPECT_EQ(word_at(bytes, 1572), 7000);  // the ranking is kept
}

TEST_F(GameRunTest, EscapeInTheAttractSequenceEndsTheGame) {
  start();
  ASSERT_TRUE(wait_for_first_frame()) << printed();
  ASSERT_TRUE(send_fake_key(SDLK_ESCAPE, true));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_TRUE(send_fake_key(SDLK_ESCAPE, false));
  ASSERT_EQ(wait_for_exit(), 0);
  EXPECT_EQ(read_file_bytes("braxel.pref").size(), static_cast<size_t>(RecordSize));
  EXPECT_EQ(output().substr(output().size() - 16), "Write Succeed.\r\n");
}

TEST_F(GameRunTest, ClosingTheWindowEndsTheGame) {
  start();
  ASSERT_TRUE(wait_for_first_frame()) << printed();
  ASSERT_TRUE(close_window_titled("BRAXEL-SDL"));
  ASSERT_EQ(wait_for_exit(), 0);
  EXPECT_EQ(output().substr(output().size() - 16), "Write Succeed.\r\n");
}

TEST_F(GameRunTest, ADamagedFileIsKeptAsideAndANewOneMade) {
  const std::string damaged = "only forty bytes of a preferences file..";
  const std::string kept_before = "a damaged file kept aside by an earlier run";
  ASSERT_TRUE(write_file_bytes("braxel.pref", damaged));
  ASSERT_TRUE(write_file_bytes("braxel.pref.damaged", kept_before));
  start();
  ASSERT_TRUE(wait_for_first_frame()) << printed();
  kill(pid_, SIGTERM);
  ASSERT_EQ(wait_for_exit(), 0);
  EXPECT_EQ(read_file_bytes("braxel.pref.damaged"), kept_before);
  EXPECT_EQ(read_file_bytes("braxel.pref.damaged1"), damaged);
  const std::string bytes = read_file_bytes("braxel.pref");
  ASSERT_EQ(bytes.size(), static_cast<size_t>(RecordSize));
  EXPECT_EQ(word_at(bytes, 0), 273);
  EXPECT_EQ(word_at(bytes, 1568), 1);
  EXPECT_EQ(output().rfind("Read Succeed.\r\nbraxel.pref is damaged", 0), 0u) << output();
}

TEST_F(GameRunTest, AFolderWithoutAFileRunsOnDefaultsInMemory) {
  ASSERT_EQ(mkdir("gone", 0755), 0);
  start("gone", true);
  ASSERT_TRUE(wait_for_first_frame()) << printed();
  kill(pid_, SIGTERM);
  ASSERT_EQ(wait_for_exit(), 0);
  const std::string text = output();
  EXPECT_EQ(text.rfind("Open Error.\r\nOpen Error.\r\nbraxel.pref cannot be created here", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 13), "Open Error.\r\n");
}

}  // namespace
