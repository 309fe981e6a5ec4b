// A game of the real program recorded from real key presses: moving,
// shooting, dashing, a pause and its end, then Esc back to the title. The
// game writes last.replay (and best.replay, the first one), and braxelsim
// plays it again to the same score: the ticks of the pause are no part of it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <thread>

#include "fake_input.h"
#include "game_process.h"

namespace {

using std::chrono::milliseconds;

bool coloured(const unsigned char* rgb) { return !(rgb[0] == rgb[1] && rgb[1] == rgb[2]); }

// Holds keys together for hold_ms.
void hold(std::initializer_list<SDLKey> keys, int hold_ms) {
  for (SDLKey k : keys)
    ASSERT_TRUE(send_fake_key(k, true));
  std::this_thread::sleep_for(milliseconds(hold_ms));
  for (SDLKey k : keys)
    ASSERT_TRUE(send_fake_key(k, false));
  std::this_thread::sleep_for(milliseconds(150));
}

class ReplayGameTest : public GameProcessTest {};

TEST_F(ReplayGameTest, AGamePlayedWithKeysIsRecordedAndReplaysToTheSameScore) {
  ASSERT_NO_FATAL_FAILURE(link_resources());
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_TRUE(wait_for_centre(coloured, 30)) << printed();
  std::this_thread::sleep_for(milliseconds(300));
  ASSERT_NO_FATAL_FAILURE(press(SDLK_SPACE));  // the title screen
  ASSERT_NO_FATAL_FAILURE(press(SDLK_SPACE));  // a new game
  std::this_thread::sleep_for(milliseconds(2500));  // past the stage's first 120 ticks
  ASSERT_NO_FATAL_FAILURE(hold({SDLK_LEFT}, 700));
  ASSERT_NO_FATAL_FAILURE(hold({SDLK_z}, 1500));
  ASSERT_NO_FATAL_FAILURE(hold({SDLK_x}, 300));
  ASSERT_NO_FATAL_FAILURE(press(SDLK_SPACE));  // pause...
  std::this_thread::sleep_for(milliseconds(1000));
  ASSERT_NO_FATAL_FAILURE(press(SDLK_SPACE));  // ...and on
  ASSERT_NO_FATAL_FAILURE(hold({SDLK_RIGHT, SDLK_UP, SDLK_z}, 800));
  ASSERT_NO_FATAL_FAILURE(press(SDLK_ESCAPE));  // back to the title: the game ends
  std::this_thread::sleep_for(milliseconds(500));
  ASSERT_NO_FATAL_FAILURE(press(SDLK_ESCAPE));  // and out
  ASSERT_EQ(wait_for_exit(), 0) << printed();

  const std::string last = read_file_bytes("last.replay");
  ASSERT_GT(last.size(), 88u) << printed();
  EXPECT_EQ(read_file_bytes("best.replay"), last);

  const std::string command = std::string(BRAXELSIM_PROGRAM) + " --replay last.replay 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    out.append(buffer, n);
  const int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  EXPECT_NE(out.find("(back to the title); replayed score"), std::string::npos) << out;
  EXPECT_NE(out.find(": match\n"), std::string::npos) << out;
}

}  // namespace
