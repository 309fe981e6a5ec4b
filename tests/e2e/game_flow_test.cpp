// A whole game of the real program: started in a fresh folder, START pressed
// twice (title, then game), a bullet parked on the player's line takes all
// three lives, the continue question runs out, the game ends, the ranking
// takes the score and the after-game coin is awarded; Esc then ends the
// program and "braxel.pref" is read back.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

#include "fake_input.h"
#include "screen.h"
#include "temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

const int RecordSize = 2536;
const size_t CoinCountAt = 0x620;
const size_t ScoresAt = 0x624;
const size_t DatesAt = 0x64C;
const size_t CheckWordAt = 0x78C;

const int Stages = 8;
const int EntriesPerStage = 100;
const int EntryBytes = 100;

int32_t word_at(const std::string& bytes, size_t offset) {
  int32_t v = 0;
  memcpy(&v, bytes.data() + offset, 4);
  return v;
}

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

class GameFlowTest : public TempDirTest {
 protected:
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    release_all_keys();
    TempDirTest::TearDown();
  }

  // resources/ with the build's pictures, sounds and music, and our timetable.
  void make_resources() {
    ASSERT_EQ(mkdir("resources", 0755), 0);
    DIR* dir = opendir(BRAXEL_RESOURCES);
    ASSERT_NE(dir, nullptr) << BRAXEL_RESOURCES;
    while (const dirent* e = readdir(dir)) {
      const std::string name = e->d_name;
      if (name == "." || name == ".." || name == "stgseq.data")
        continue;
      ASSERT_EQ(symlink((std::string(BRAXEL_RESOURCES) + "/" + name).c_str(),
                        ("resources/" + name).c_str()),
                0)
          << name;
    }
    closedir(dir);
    const std::string table = bullet_timetable();
    ASSERT_EQ(table.size(), static_cast<size_t>(Stages * EntriesPerStage * EntryBytes));
    ASSERT_TRUE(write_file_bytes("resources/stgseq.data", table));
  }

  void start() {
    const std::string out = path() + "/stdout.txt";
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
      dup2(fd, 2);
      execl(BRAXEL_WINDOW_PROGRAM, BRAXEL_WINDOW_PROGRAM, static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  static bool centre_is(bool (*test)(const unsigned char*)) {
    unsigned char rgb[3] = {};
    return screen_pixel(320, 240, rgb) && test(rgb);
  }

  // Waits up to the limit for the centre of the screen to pass the test.
  static bool wait_for(bool (*test)(const unsigned char*), int seconds) {
    const auto until = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < until) {
      if (centre_is(test))
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  static void press(SDLKey key) {
    ASSERT_TRUE(send_fake_key(key, true));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ASSERT_TRUE(send_fake_key(key, false));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }

  int wait_for_exit(int seconds) {
    const auto until = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < until) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

  std::string printed() const { return read_file_bytes(path() + "/stdout.txt"); }

  pid_t pid_ = -1;
};

// The loading screens are shades of grey; a picture or the frame colour is not.
bool coloured(const unsigned char* rgb) { return !(rgb[0] == rgb[1] && rgb[1] == rgb[2]); }
// The dark blue the frame is cleared to: nothing drawn over the centre, as
// between the game's end and the ranking picture, while the coin is awarded.
bool frame_colour(const unsigned char* rgb) {
  return abs(rgb[0] - 3) <= 1 && abs(rgb[1] - 5) <= 1 && abs(rgb[2] - 26) <= 1;
}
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
  ASSERT_TRUE(wait_for(coloured, 30)) << printed();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_NO_FATAL_FAILURE(press(SDLK_SPACE));  // the title screen
  ASSERT_NO_FATAL_FAILURE(press(SDLK_SPACE));  // a new game
  std::this_thread::sleep_for(std::chrono::seconds(2));
  ASSERT_FALSE(centre_is(frame_colour)) << "no game under way";

  // Three falls, the continue question left to run out (20 s), the fade out:
  // then the bare frame of the coin award until the ranking picture comes.
  ASSERT_TRUE(wait_for(frame_colour, 150)) << "the game did not end";
  ASSERT_TRUE(wait_for(not_frame_colour, 20)) << "the award did not end";
  ASSERT_NO_FATAL_FAILURE(press(SDLK_ESCAPE));
  ASSERT_EQ(wait_for_exit(20), 0) << printed();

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
