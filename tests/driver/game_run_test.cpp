// The game program end to end: started in a fresh folder, ended by Esc, the
// window's close or a signal, with the preferences file checked afterwards.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <string>
#include <thread>

#include "game_process.h"
#include "scoped_env.h"
#include "screen.h"

namespace {

const int RecordSize = 2536;

class GameRunTest : public GameProcessTest {
 protected:
  bool wait_for_first_frame() { return wait_for_centre(frame_colour, 20); }

  // A record with the default keys and options, coins and a ranking.
  static std::string record(int32_t coins, int32_t check_word) { return default_record(coins, 7000, check_word); }

};

TEST_F(GameRunTest, FirstRunCreatesTheFileAndATermSignalSavesIt) {
  start();
  ASSERT_TRUE(wait_for_first_frame()) << printed();
  send_signal(SIGTERM);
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
  send_signal(SIGINT);
  ASSERT_EQ(wait_for_exit(), 0);
  EXPECT_EQ(output().rfind("Read Succeed.\r\nOpened audio at ", 0), 0u) << output();
  EXPECT_EQ(read_file_bytes("braxel.pref"), bytes);
}

TEST_F(GameRunTest, CoinsEditedWithoutTheCheckWordAreLost) {
  ASSERT_TRUE(write_file_bytes("braxel.pref", record(50, 5 ^ 7000)));
  start();
  ASSERT_TRUE(wait_for_first_frame()) << printed();
  send_signal(SIGTERM);
  ASSERT_EQ(wait_for_exit(), 0);
  const std::string bytes = read_file_bytes("braxel.pref");
  EXPECT_EQ(word_at(bytes, 1568), 0);
  EXPECT_EQ(word_at(bytes, 1932), 7000);
  EXPECT_EQ(word_at(bytes, 1572), 7000);  // the ranking is kept
}

TEST_F(GameRunTest, EscapeInTheAttractSequenceEndsTheGame) {
  start();
  ASSERT_TRUE(wait_for_first_frame()) << printed();
  ASSERT_NO_FATAL_FAILURE(press(SDLK_ESCAPE, 200));
  ASSERT_EQ(wait_for_exit(), 0);
  EXPECT_EQ(read_file_bytes("braxel.pref").size(), static_cast<size_t>(RecordSize));
  EXPECT_EQ(output().substr(output().size() - 16), "Write Succeed.\r\n");
}

// A video driver asked for by name that cannot start ends the game with
// SDL's own reason on one line, and exit code 1.
TEST_F(GameRunTest, AVideoDriverThatCannotStartEndsTheGameWithSDLsReason) {
  {
    const ScopedEnv driver("SDL_VIDEODRIVER", "nosuch");
    start();
  }
  ASSERT_EQ(wait_for_exit(), 1);
  const std::string err = read_file_bytes("stderr.txt");
  const std::string start_of_line = "Couldn't initialize SDL: ";
  ASSERT_GT(err.size(), start_of_line.size() + 1) << err;
  EXPECT_EQ(err.substr(0, start_of_line.size()), start_of_line);
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
  EXPECT_EQ(output(), "");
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
  send_signal(SIGTERM);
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
  send_signal(SIGTERM);
  ASSERT_EQ(wait_for_exit(), 0);
  const std::string text = output();
  EXPECT_EQ(text.rfind("Open Error.\r\nOpen Error.\r\nbraxel.pref cannot be created here", 0), 0u) << text;
  const std::string end = "Open Error.\r\nbraxel.pref could not be written: the game kept its record in memory only\n";
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

// Closing the terminal the game was started from ends it as SIGTERM does:
// the game under way goes to last.replay, the record is saved, exit 0.
TEST_F(GameRunTest, AHangupSavesTheRecordAndTheGameUnderWay) {
  ASSERT_TRUE(write_file_bytes("braxel.pref", record(5, 5 ^ 7000)));
  start();
  ASSERT_TRUE(wait_for_first_frame()) << printed();
  ASSERT_NO_FATAL_FAILURE(press(SDLK_SPACE));  // the title screen
  ASSERT_NO_FATAL_FAILURE(press(SDLK_SPACE));  // a new game
  std::this_thread::sleep_for(std::chrono::seconds(1));
  send_signal(SIGHUP);
  ASSERT_EQ(wait_for_exit(), 0) << printed();
  EXPECT_EQ(output().substr(output().size() - 16), "Write Succeed.\r\n");
  EXPECT_GT(read_file_bytes("last.replay").size(), 0u);
  EXPECT_EQ(word_at(read_file_bytes("braxel.pref"), 1568), 5);
}

// Keys and options the settings tool writes while the game runs, and the
// coins and ranking another game in the folder saved meanwhile, are what
// the file holds after this game's exit.
TEST_F(GameRunTest, ChangesSavedWhileTheGameRunsSurviveItsExit) {
  ASSERT_TRUE(write_file_bytes("braxel.pref", record(5, 5 ^ 7000)));
  start();
  ASSERT_TRUE(wait_for_first_frame()) << printed();
  std::string changed = record(8, 8 ^ 9000);
  set_word(changed, 0, 119);     // up: W
  set_word(changed, 1536, 0);    // music off
  set_word(changed, 1548, 1);    // smoothing on
  set_word(changed, 1572, 9000);
  set_word(changed, 1576, 7000);
  ASSERT_TRUE(write_file_bytes("braxel.pref", changed));
  send_signal(SIGTERM);
  ASSERT_EQ(wait_for_exit(), 0) << printed();
  EXPECT_TRUE(read_file_bytes("braxel.pref") == changed);
}

}  // namespace
