/*
 * Runs the game, or another program, as a forked child of a temporary-directory test, with its
 * output and error written to files in that directory. The test can then send it keys and signals,
 * wait for it to exit, read what it printed and poll the screen's centre pixel. TearDown ends any
 * child still running and releases held keys before the base class cleans up.
 */
#include "game_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "fake_input.h"
#include "screen.h"

using Clock = std::chrono::steady_clock;

void GameProcessTest::TearDown() {
  // When the run takes coverage counts (scripts/mutate.py), a game still
  // running is asked to end first, so that it writes its counts at exit.
  if (pid_ > 0 && std::getenv("BRAXEL_COVERAGE") != nullptr) {
    kill(pid_, SIGTERM);
    wait_for_exit(5);
  }
  // A child still running is killed and reaped, so none outlives the case; wait_for_exit leaves
  // pid_ at -1 once it has reaped one.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  release_all_keys();
  TempDirTest::TearDown();
}

// Each entry is a symlink into the installed resources, so a test can leave out the names in
// except.
void GameProcessTest::link_resources(const std::vector<std::string>& except) {
  ASSERT_EQ(mkdir("resources", 0755), 0);
  DIR* dir = opendir(BRAXEL_RESOURCES);
  ASSERT_NE(dir, nullptr) << BRAXEL_RESOURCES;
  while (const dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == ".." || std::find(except.begin(), except.end(), name) != except.end())
      continue;
    ASSERT_EQ(symlink((std::string(BRAXEL_RESOURCES) + "/" + name).c_str(), ("resources/" + name).c_str()),
              0)
        << name;
  }
  closedir(dir);
}

void GameProcessTest::start(const std::string& game_dir, bool remove_dir) {
  launch(BRAXEL_WINDOW_PROGRAM, {}, game_dir, remove_dir);
}

void GameProcessTest::start_program(const std::string& program,
                                    const std::vector<std::string>& args) {
  launch(program, args, ".", false);
}

void GameProcessTest::launch(const std::string& program, const std::vector<std::string>& args,
                             const std::string& game_dir, bool remove_dir) {
  const std::string out = path() + "/stdout.txt";
  const std::string err = path() + "/stderr.txt";
  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  ASSERT_GE(pid_, 0);
  if (pid_ == 0) {
    // Exit codes 120, 121 and 127 tell a failed chdir, rmdir or exec apart from the program's own
    // exit.
    if (chdir(game_dir.c_str()) != 0)
      _exit(120);
    // The child removes its own, necessarily empty, working directory after entering it, so the
    // program runs in a directory that no longer exists.
    if (remove_dir && rmdir((path() + "/" + game_dir).c_str()) != 0)
      _exit(121);
    const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out_fd, 1);
    dup2(err_fd, 2);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
}

void GameProcessTest::send_signal(int signal) const {
  ASSERT_GT(pid_, 0) << "no game running";
  kill(pid_, signal);
}

int GameProcessTest::wait_for_exit(int seconds) {
  const auto until = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < until) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      // For example, exit(3) gives 3 and SIGKILL gives 128 + 9 = 137; -1 means the child was still
      // running at the timeout.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

std::string GameProcessTest::output() const { return read_file_bytes(path() + "/stdout.txt"); }

std::string GameProcessTest::printed() const {
  return "stdout:\n" + output() + "\nstderr:\n" + read_file_bytes(path() + "/stderr.txt");
}

void GameProcessTest::press(SDLKey key, int hold_ms) {
  ASSERT_TRUE(send_fake_key(key, true));
  std::this_thread::sleep_for(std::chrono::milliseconds(hold_ms));
  ASSERT_TRUE(send_fake_key(key, false));
  // The pause gives the game time to see the release before the next key.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

bool GameProcessTest::centre_is(bool (*test)(const unsigned char* rgb)) {
  unsigned char rgb[3] = {};
  // A failed screen_pixel call counts as false without calling test.
  return screen_pixel(320, 240, rgb) && test(rgb);
}

bool GameProcessTest::wait_for_centre(bool (*test)(const unsigned char* rgb), int seconds) {
  const auto until = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < until) {
    if (centre_is(test))
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

bool frame_colour(const unsigned char* rgb) {
  // Each channel may differ from 3, 5, 26 by one: 4, 4, 27 matches, but 3, 5, 28 does not.
  return abs(rgb[0] - 3) <= 1 && abs(rgb[1] - 5) <= 1 && abs(rgb[2] - 26) <= 1;
}
