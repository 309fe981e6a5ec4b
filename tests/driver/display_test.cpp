// After SDL's video starts, a game that SDL put on a driver that shows
// nothing ends with one line and exit code 1, unless SDL_VIDEODRIVER asked
// for that driver by name. The link routes the game's SDL_VideoDriverName
// through the stand-in below: the driver SDL chose is the test's.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "driver/display.h"
#include "scoped_env.h"

namespace {

const char* chosen_driver = nullptr;  // nullptr: video not started

}  // namespace

extern "C" char* __wrap_SDL_VideoDriverName(char* namebuf, int maxlen) {
  if (chosen_driver == nullptr)
    return nullptr;
  snprintf(namebuf, static_cast<size_t>(maxlen), "%s", chosen_driver);
  return namebuf;
}

namespace {

TEST(VisibleDriverTest, AnInvisibleDriverNobodyAskedForEndsTheGame) {
  const struct {
    const char* driver;
    const char* asked;  // SDL_VIDEODRIVER; nullptr: not set
    bool ends;
  } cases[] = {
      {"offscreen", nullptr, true},
      {"dummy", nullptr, true},
      {"evdev", "x11", true},
      {"dummy", "x11,offscreen", true},
      {"dummy", "DUMMY", false},  // asked for, in any case
      {"offscreen", "x11,offscreen", false},
      {"x11", nullptr, false},
      {nullptr, nullptr, false},  // no driver at all: nothing to judge
  };
  ScopedEnv asked("SDL_VIDEODRIVER", nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.driver != nullptr ? c.driver : "(none)") + " asked " +
                 (c.asked != nullptr ? c.asked : "(unset)"));
    chosen_driver = c.driver;
    asked.set(c.asked);
    if (c.ends) {
      const std::string line = std::string("^Couldn't initialize SDL: no display to show the game on "
                                           "\\(SDL fell back to its \"") +
                               c.driver + "\" driver, which shows nothing\\)\n$";
      EXPECT_EXIT(require_visible_driver(), testing::ExitedWithCode(1), line);
    } else {
      EXPECT_EXIT({
        require_visible_driver();
        fprintf(stderr, "went on");
        exit(0);
      }, testing::ExitedWithCode(0), "^went on$");
    }
  }
}

}  // namespace
