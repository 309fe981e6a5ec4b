// A whole game of the real program: started in a fresh folder, START pressed
// twice (title, then game), a bullet parked on the player's line takes all
// three lives, the continue question runs out, the game ends, the ranking
// takes the score and the after-game coin is awarded; Esc then ends the
// program and "braxel.pref" is read back. Another game in the same folder
// ends while this one is played: both games' rows and coins are kept.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "game_process.h"
#include "timetable_file.h"

namespace {

const int RecordSize = 2536;
const size_t CoinCountAt = 0x620;
const size_t ScoresAt = 0x624;
const size_t DatesAt = 0x64C;
const size_t CheckWordAt = 0x78C;

// Stage 0: plain bullets (type 10, picture 6) standing where the player
// stands; every other stage holds only the terminating entry.
std::vector<SpawnEntry> bullets() {
  std::vector<SpawnEntry> rows;
  for (int tick : {130, 400, 700, 1000})
    rows.push_back({tick, 10, 6, 0, {0, 400, 240}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0});
  return rows;
}

class GameFlowTest : public GameProcessTest {
 protected:
  // resources/ with the build's pictures, sounds and music, and our timetable.
  void make_resources() {
    ASSERT_NO_FATAL_FAILURE(link_resources({"stgseq.data"}));
    ASSERT_TRUE(write_timetable("resources/stgseq.data", bullets()));
  }
};

// The loading screens are shades of grey; a picture or the frame colour is not.
bool coloured(const unsigned char* rgb) { return !(rgb[0] == rgb[1] && rgb[1] == rgb[2]); }
// The bare frame colour shows between the game's end and the ranking picture,
// while the coin is awarded.
bool not_frame_colour(const unsigned char* rgb) { return !frame_colour(rgb); }

std::string today() {
  const time_t now = time(nullptr);
  char text[16];
  strftime(text, sizeof text, "%y/%m/%d", localtime(&now));
  return text;
}

TEST_F(GameFlowTest, AGameFromStartToTheRankingIsSavedWithItsDateAndTheCoinAward) {
  ASSERT_NO_FATAL_FAILURE(make_resources());
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_TRUE(wait_for_centre(coloured, 30)) << printed();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_NO_FATAL_FAILURE(press(SDLK_SPACE));  // the title screen
  ASSERT_NO_FATAL_FAILURE(press(SDLK_SPACE));  // a new game
  std::this_thread::sleep_for(std::chrono::seconds(2));
  ASSERT_FALSE(centre_is(frame_colour)) << "no game under way";
  // Meanwhile another game in the folder ends: its row and coins are saved.
  std::string other = read_file_bytes("braxel.pref");
  ASSERT_EQ(other.size(), static_cast<size_t>(RecordSize));
  set_word(other, CoinCountAt, 7);
  set_word(other, ScoresAt, 5);
  memcpy(&other[DatesAt], "24/01/01", 9);
  set_word(other, CheckWordAt, 7 ^ 5);
  ASSERT_TRUE(write_file_bytes("braxel.pref", other));

  // Three falls, the continue question left to run out (20 s), the fade out:
  // then the bare frame of the coin award until the ranking picture comes.
  ASSERT_TRUE(wait_for_centre(frame_colour, 150)) << "the game did not end";
  ASSERT_TRUE(wait_for_centre(not_frame_colour, 20)) << "the award did not end";
  ASSERT_NO_FATAL_FAILURE(press(SDLK_ESCAPE));
  ASSERT_EQ(wait_for_exit(), 0) << printed();

  const std::string bytes = read_file_bytes("braxel.pref");
  ASSERT_EQ(bytes.size(), static_cast<size_t>(RecordSize));
  const int32_t best = word_at(bytes, ScoresAt);
  EXPECT_GT(best, 0);
  EXPECT_EQ(best % 10, 0);  // stage 0 and no continue taken
  EXPECT_EQ(word_at(bytes, ScoresAt + 4), 5);  // the other game's row, below
  for (int k = 2; k <= 9; k++)
    EXPECT_EQ(word_at(bytes, ScoresAt + 4 * k), 0) << "slot " << k;
  EXPECT_EQ(std::string(bytes.data() + DatesAt), today());
  EXPECT_EQ(std::string(bytes.data() + DatesAt + 32), "24/01/01");
  // The other game's coins, this first run's coin and the award.
  EXPECT_EQ(word_at(bytes, CoinCountAt), 7 + 2);
  EXPECT_EQ(word_at(bytes, CheckWordAt), 9 ^ best ^ word_at(bytes, ScoresAt + 36));
}

}  // namespace
