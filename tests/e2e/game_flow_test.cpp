// A whole game of the real program: started in a fresh folder, START pressed
// twice (title, then game), a bullet parked on the player's line takes all
// three lives, the continue question runs out, the game ends, the ranking
// takes the score and the after-game coin is awarded; Esc then ends the
// program and "braxel.pref" is read back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

#include "game_process.h"

namespace {

const int RecordSize = 2536;
const size_t CoinCountAt = 0x620;
const size_t ScoresAt = 0x624;
const size_t DatesAt = 0x64C;
const size_t CheckWordAt = 0x78C;

const int Stages = 8;
const int EntriesPerStage = 100;
const int EntryBytes = 100;

// One timetable record, written big-endian as the game reads it.
struct Entry {
  int32_t trigger_tick;
  int32_t type;
  int32_t look;
  int32_t start_age;
  double pos[3];
  double vel[3];
  double aux[3];
  int32_t param1;
  int32_t interval;
  int32_t lifetime;
};

void put_be(std::string& out, const void* value, size_t size) {
  const unsigned char* b = static_cast<const unsigned char*>(value);
  for (size_t i = 0; i < size; i++)
    out += static_cast<char>(b[size - 1 - i]);
}

std::string entry_bytes(const Entry& e) {
  std::string out;
  for (int32_t v : {e.trigger_tick, e.type, e.look, e.start_age})
    put_be(out, &v, 4);
  for (const double* vec : {e.pos, e.vel, e.aux})
    for (int i = 0; i < 3; i++)
      put_be(out, &vec[i], 8);
  for (int32_t v : {e.param1, e.interval, e.lifetime})
    put_be(out, &v, 4);
  return out;
}

// Stage 0: plain bullets (type 10, picture 6) standing where the player
// stands; every other stage holds only the closing entry that never fires.
std::string bullet_timetable() {
  const Entry closing = {65000, 1, 0, 1, {320, 100, 4800}, {0, 0, 0}, {320, 240, 240}, 0, 0, 0};
  std::string file;
  for (int s = 0; s < Stages; s++) {
    int used = 0;
    if (s == 0) {
      for (int tick : {130, 400, 700, 1000}) {
        const Entry bullet = {tick, 10, 6, 0, {0, 400, 240}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0};
        file += entry_bytes(bullet);
        used++;
      }
    }
    file += entry_bytes(closing);
    used++;
    file += std::string(static_cast<size_t>(EntriesPerStage - used) * EntryBytes, '\0');
  }
  return file;
}

class GameFlowTest : public GameProcessTest {
 protected:
  // resources/ with the build's pictures, sounds and music, and our timetable.
  void make_resources() {
    ASSERT_NO_FATAL_FAILURE(link_resources({"stgseq.data"}));
    const std::string table = bullet_timetable();
    ASSERT_EQ(table.size(), static_cast<size_t>(Stages * EntriesPerStage * EntryBytes));
    ASSERT_TRUE(write_file_bytes("resources/stgseq.data", table));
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
  for (int k = 1; k <= 9; k++)
    EXPECT_EQ(word_at(bytes, ScoresAt + 4 * k), 0) << "slot " << k;
  EXPECT_EQ(std::string(bytes.data() + DatesAt), today());
  EXPECT_EQ(word_at(bytes, CoinCountAt), 2);  // the first run's coin and the award
  EXPECT_EQ(word_at(bytes, CheckWordAt), 2 ^ best ^ word_at(bytes, ScoresAt + 36));
}

}  // namespace
