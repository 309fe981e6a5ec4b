// A machine whose joystick subsystem will not start (no device access, a
// sandbox): the game reads the keyboard alone, and reads of the stick and
// its buttons neither crash nor report a press. The link routes the game's
// SDL_InitSubSystem through the refusing stand-in below.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input.h"
#include "prefs/prefs.h"

extern "C" int __real_SDL_InitSubSystem(Uint32 flags);

extern "C" int __wrap_SDL_InitSubSystem(Uint32 flags) {
  if (flags & SDL_INIT_JOYSTICK) {
    SDL_SetError("joystick subsystem refused by the test");
    return -1;
  }
  return __real_SDL_InitSubSystem(flags);
}

TEST(Joystick, ASubsystemThatWillNotStartLeavesTheKeyboardInCharge) {
  ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
  Prefs p = {};
  set_default_keys(&p);
  apply_keys(&p);
  EXPECT_EQ(0, open_joystick());
  // Twice, as the page asks again whenever a pad is plugged in.
  EXPECT_EQ(0, open_joystick());
  int v = 9, h = 9;
  read_direction(&v, &h);
  EXPECT_EQ(0, v);
  EXPECT_EQ(0, h);
  EXPECT_EQ(0, button_a());
  EXPECT_EQ(0, button_b());
  EXPECT_EQ(0, button_start());
  SDL_Quit();
}
