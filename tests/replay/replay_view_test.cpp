// braxel_replay in a window: a game the hunter recorded plays to its end
// on the game's own screens with the REPLAY mark, says it went as recorded
// and leaves the folder as it found it; space freezes the picture and
// starts it again (PAUSE shows over the frozen picture), Esc ends it at
// once; F held plays four ticks a frame.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "fake_input.h"
#include "game_process.h"
#include "replay_files.h"
#include "screen.h"

// After gtest: Xlib's macros (None, Bool) would break its headers.
#include <X11/Xutil.h>

namespace {

using Clock = std::chrono::steady_clock;

std::set<std::string> folder_names() {
  std::set<std::string> names;
  DIR* dir = opendir(".");
  while (const dirent* e = readdir(dir))
    names.insert(e->d_name);
  closedir(dir);
  return names;
}

// The pictures that are no loading grey, nor the dark blue behind the
// replay's card: the game's first frames are up.
bool coloured(const unsigned char* rgb) {
  return !(rgb[0] == rgb[1] && rgb[1] == rgb[2]) && (rgb[0] > 40 || rgb[1] > 40 || rgb[2] > 40);
}

class ReplayViewTest : public GameProcessTest {
 protected:
  // resources/ linked, and a game of the hunter's on their timetable.
  void record(int ticks) {
    ASSERT_NO_FATAL_FAILURE(link_resources());
    const ProgramRun run = run_program(std::string(BRAXELSIM_PROGRAM) + " --bot hunter --max-ticks " +
                                       std::to_string(ticks) + " --record game.replay");
    ASSERT_EQ(run.code, 0) << run.err;
  }

  void start_viewer() {
    ASSERT_NO_FATAL_FAILURE(start_program(BRAXEL_REPLAY_PROGRAM, {"game.replay"}));
    ASSERT_TRUE(wait_for_centre(coloured, 30)) << printed();
  }

  // A row of pixels across the road, where the play always moves.
  static std::vector<unsigned char> road_row() {
    std::vector<unsigned char> row;
    for (int x = 0; x < 640; x += 4) {
      unsigned char rgb[3] = {};
      screen_pixel(x, 420, rgb);
      row.insert(row.end(), rgb, rgb + 3);
    }
    return row;
  }

  // Grey pixels, as the letters of the PAUSE caption are, in the sky over
  // the road where the caption stands (every other pixel of the box).
  static int caption_grey() {
    int grey = 0;
    for (int y = 110; y < 170; y += 2)
      for (int x = 200; x < 440; x += 2) {
        unsigned char rgb[3] = {};
        if (!screen_pixel(x, y, rgb))
          continue;
        const int hi = std::max({rgb[0], rgb[1], rgb[2]}), lo = std::min({rgb[0], rgb[1], rgb[2]});
        grey += hi - lo <= 24 && hi < 235;
      }
    return grey;
  }

  static bool moving() {
    const std::vector<unsigned char> before = road_row();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    return road_row() != before;
  }
};

// The yellow of the REPLAY mark and of the card's text.
bool is_yellow(unsigned r, unsigned g, unsigned b) { return r > 200 && g > 200 && b < 140; }

// The yellow of the mark, in the window's top left corner.
bool mark_shows() {
  for (int y = 4; y < 24; y++)
    for (int x = 8; x < 110; x++) {
      unsigned char rgb[3] = {};
      if (screen_pixel(x, y, rgb) && is_yellow(rgb[0], rgb[1], rgb[2]))
        return true;
    }
  return false;
}

// Yellow lines below the mark's corner before the game's pictures: the
// replay's card.
bool card_shows() {
  unsigned char centre[3] = {};
  if (!screen_pixel(320, 240, centre) || coloured(centre))
    return false;
  int yellow = 0;
  for (int y = 24; y < 160; y += 2)
    for (int x = 8; x < 240; x += 2) {
      unsigned char rgb[3] = {};
      if (screen_pixel(x, y, rgb) && is_yellow(rgb[0], rgb[1], rgb[2]) && ++yellow > 20)
        return true;
    }
  return false;
}

// The lines of yellow text on the card: bands of rows with yellow in them,
// read in one picture of the card's corner of the screen.
int card_lines() {
  Display* dpy = test_display();
  if (dpy == nullptr)
    return 0;
  const int left = 8, top = 24, width = 400, height = 200;
  XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), left, top, width, height, AllPlanes, ZPixmap);
  if (image == nullptr)
    return 0;
  int lines = 0, gap = 3;
  for (int y = 0; y < height; y++) {
    int yellow = 0;
    for (int x = 0; x < width; x++) {
      const unsigned long p = XGetPixel(image, x, y);
      yellow += is_yellow((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    if (yellow >= 2) {
      lines += gap >= 3;  // a line's own rows may have a blank one or two
      gap = 0;
    } else {
      gap++;
    }
  }
  XDestroyImage(image);
  return lines;
}

// Before it plays: the card in the window (its four lines: the date, the
// score, the stage reached, the versions), its words on standard output.
TEST_F(ReplayViewTest, ShowsWhatTheReplayIsBeforeItPlays) {
  ASSERT_NO_FATAL_FAILURE(record(60));
  ASSERT_NO_FATAL_FAILURE(start_program(BRAXEL_REPLAY_PROGRAM, {"game.replay"}));
  bool seen = false;
  int lines = 0;
  const auto started = Clock::now();
  while (lines < 4 && Clock::now() - started < std::chrono::seconds(15))
    if (card_shows()) {
      seen = true;
      lines = std::max(lines, card_lines());
    }
  EXPECT_TRUE(seen) << printed();
  EXPECT_EQ(lines, 4) << printed();
  EXPECT_EQ(wait_for_exit(30), 0) << printed();
  EXPECT_NE(output().find("Replay recorded "), std::string::npos) << output();
  EXPECT_NE(output().find(" ticks (tick limit, incomplete); replay version 2, gameplay 1\n"), std::string::npos)
      << output();
}

TEST_F(ReplayViewTest, PlaysToItsEndWithTheMarkAndWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(record(300));
  const std::set<std::string> before = folder_names();
  ASSERT_NO_FATAL_FAILURE(start_viewer());
  EXPECT_TRUE(mark_shows());
  ASSERT_EQ(wait_for_exit(30), 0) << printed();
  EXPECT_NE(output().find("Replay recorded "), std::string::npos) << output();
  EXPECT_NE(output().find(": stage 0 to stage 0, score "), std::string::npos) << output();
  EXPECT_NE(output().find("Played 300 ticks: score "), std::string::npos) << output();
  EXPECT_NE(output().find(", as recorded.\n"), std::string::npos) << output();
  std::set<std::string> after = folder_names();
  after.erase("stdout.txt");
  after.erase("stderr.txt");
  EXPECT_EQ(after, before) << "the viewer wrote a file";
}

TEST_F(ReplayViewTest, SpaceFreezesThePictureAndStartsItAgainEscEndsIt) {
  ASSERT_NO_FATAL_FAILURE(record(3000));
  ASSERT_NO_FATAL_FAILURE(start_viewer());
  EXPECT_TRUE(moving());
  const int grey_playing = caption_grey();
  ASSERT_NO_FATAL_FAILURE(press(SDLK_SPACE));
  EXPECT_FALSE(moving()) << "paused";
  EXPECT_GT(caption_grey(), grey_playing + 250) << "no PAUSE over the frozen picture";
  ASSERT_NO_FATAL_FAILURE(press(SDLK_SPACE));
  EXPECT_TRUE(moving()) << "resumed";
  ASSERT_NO_FATAL_FAILURE(press(SDLK_ESCAPE));
  EXPECT_EQ(wait_for_exit(5), 0) << printed();
  EXPECT_EQ(output().find("Played "), std::string::npos) << "ended before its end";
}

// 1,200 ticks take 20.4 s at one a frame; with F held a quarter of that.
TEST_F(ReplayViewTest, FHeldPlaysFourTicksAFrame) {
  ASSERT_NO_FATAL_FAILURE(record(1200));
  ASSERT_NO_FATAL_FAILURE(start_viewer());
  ASSERT_TRUE(send_fake_key(SDLK_f, true));
  const auto started = Clock::now();
  EXPECT_EQ(wait_for_exit(30), 0) << printed();
  ASSERT_TRUE(send_fake_key(SDLK_f, false));
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  EXPECT_LT(seconds, 17.0);
  EXPECT_NE(output().find("Played 1200 ticks: "), std::string::npos) << output();
  EXPECT_NE(output().find(", as recorded.\n"), std::string::npos) << output();
}

}  // namespace
