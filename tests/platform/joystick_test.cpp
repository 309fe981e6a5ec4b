// The joystick as the README names it: the stick moves and flies, buttons 0
// or 2 shoot, 1 or 3 dash, 7 or 8 are START; and a machine whose joystick
// subsystem will not start (no device access, a sandbox) plays from the
// keyboard alone, its reads neither crashing nor reporting a press. The
// link routes the game's calls of SDL's joystick functions through the
// stand-ins below: a stick of the test's own.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <iterator>

#include "platform/input.h"
#include "prefs/prefs.h"

namespace {

bool refuse_joystick = false;
Sint16 stick_axes[4];
Uint8 stick_buttons[12];
int stick_token;

}  // namespace

extern "C" {
int __real_SDL_InitSubSystem(Uint32 flags);

int __wrap_SDL_InitSubSystem(Uint32 flags) {
  if (flags & SDL_INIT_JOYSTICK) {
    if (refuse_joystick) {
      SDL_SetError("joystick subsystem refused by the test");
      return -1;
    }
    return 0;
  }
  return __real_SDL_InitSubSystem(flags);
}
SDL_Joystick* __wrap_SDL_JoystickOpen(int index) {
  return index == 0 ? reinterpret_cast<SDL_Joystick*>(&stick_token) : nullptr;
}
void __wrap_SDL_JoystickUpdate() {}
Sint16 __wrap_SDL_JoystickGetAxis(SDL_Joystick* j, int axis) {
  return j == reinterpret_cast<SDL_Joystick*>(&stick_token) && axis >= 0 && axis < 4 ? stick_axes[axis] : 0;
}
Uint8 __wrap_SDL_JoystickGetButton(SDL_Joystick* j, int button) {
  return j == reinterpret_cast<SDL_Joystick*>(&stick_token) && button >= 0 && button < 12 ? stick_buttons[button] : 0;
}
}

namespace {

class Joystick : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    Prefs p = {};
    set_default_keys(&p);
    apply_keys(&p);
    refuse_joystick = false;
    std::fill(std::begin(stick_axes), std::end(stick_axes), 0);
    std::fill(std::begin(stick_buttons), std::end(stick_buttons), 0);
  }
  void TearDown() override { SDL_Quit(); }
};

TEST_F(Joystick, TheStickMovesBeyondItsDeadZone) {
  ASSERT_EQ(1, open_joystick());
  const struct {
    int axis;
    Sint16 value;
    int vertical, horizontal;
  } cases[] = {{0, -20000, 0, -1}, {0, 20000, 0, 1}, {1, -20000, -1, 0}, {1, 20000, 1, 0},
               {0, -200, 0, 0},    {1, 200, 0, 0},   {2, -20000, 0, 0}, {3, 20000, 0, 0}};
  for (const auto& c : cases) {
    std::fill(std::begin(stick_axes), std::end(stick_axes), 0);
    stick_axes[c.axis] = c.value;
    int v = 9, h = 9;
    read_direction(&v, &h);
    EXPECT_EQ(c.vertical, v) << "axis " << c.axis << " at " << c.value;
    EXPECT_EQ(c.horizontal, h) << "axis " << c.axis << " at " << c.value;
  }
}

TEST_F(Joystick, EachButtonIsTheControlTheReadmeNames) {
  ASSERT_EQ(1, open_joystick());
  // Button: shot, dash, START.
  const int expected[12][3] = {{1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0},
                               {0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  for (int b = 0; b < 12; b++) {
    std::fill(std::begin(stick_buttons), std::end(stick_buttons), 0);
    stick_buttons[b] = 1;
    EXPECT_EQ(expected[b][0], button_a()) << "button " << b;
    EXPECT_EQ(expected[b][1], button_b()) << "button " << b;
    EXPECT_EQ(expected[b][2], button_start()) << "button " << b;
  }
}

// Refused at the start, then working, then refused when the page asks again
// (it does whenever a pad is plugged in): while refused, the pushed stick and
// held button count for nothing.
TEST_F(Joystick, ASubsystemThatWillNotStartLeavesTheKeyboardInCharge) {
  stick_axes[0] = 20000;
  stick_buttons[0] = 1;
  const struct {
    bool refused;
    int opened, horizontal, shot;
  } steps[] = {{true, 0, 0, 0}, {false, 1, 1, 1}, {true, 0, 0, 0}};
  for (const auto& s : steps) {
    refuse_joystick = s.refused;
    EXPECT_EQ(s.opened, open_joystick());
    int v = 9, h = 9;
    read_direction(&v, &h);
    EXPECT_EQ(0, v);
    EXPECT_EQ(s.horizontal, h) << (s.refused ? "refused" : "working");
    EXPECT_EQ(s.shot, button_a()) << (s.refused ? "refused" : "working");
    EXPECT_EQ(0, button_b());
    EXPECT_EQ(0, button_start());
  }
}

}  // namespace
