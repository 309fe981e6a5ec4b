#include "fake_input.h"

#include <gtest/gtest.h>

#include "screen.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <set>

namespace {

struct KeyName {
  SDLKey key;
  KeySym sym;
};

const KeyName special_keys[] = {
    {SDLK_ESCAPE, XK_Escape},    {SDLK_UP, XK_Up},           {SDLK_DOWN, XK_Down},
    {SDLK_LEFT, XK_Left},        {SDLK_RIGHT, XK_Right},     {SDLK_LSHIFT, XK_Shift_L},
    {SDLK_RSHIFT, XK_Shift_R},   {SDLK_LCTRL, XK_Control_L}, {SDLK_RCTRL, XK_Control_R},
    {SDLK_LALT, XK_Alt_L},       {SDLK_RALT, XK_Alt_R},      {SDLK_RETURN, XK_Return},
    {SDLK_KP0, XK_KP_0},         {SDLK_KP1, XK_KP_1},        {SDLK_KP2, XK_KP_2},
    {SDLK_KP3, XK_KP_3},         {SDLK_KP4, XK_KP_4},        {SDLK_KP5, XK_KP_5},
    {SDLK_KP6, XK_KP_6},         {SDLK_KP7, XK_KP_7},        {SDLK_KP8, XK_KP_8},
    {SDLK_KP9, XK_KP_9},
};

std::mutex held_mutex;
std::set<int> held;

KeySym keysym_of(SDLKey key) {
  if (key >= 32 && key < 127)
    return static_cast<KeySym>(key);  // Latin-1 keysyms equal the SDL codes
  for (const KeyName& k : special_keys)
    if (k.key == key)
      return k.sym;
  return NoSymbol;
}

// on_main_thread: use the program's one connection; other threads open
// their own.
bool send_key(SDLKey key, bool down, bool on_main_thread = true) {
  Display* dpy = on_main_thread ? test_display() : XOpenDisplay(nullptr);
  if (dpy == nullptr)
    return false;
  const KeyCode code = XKeysymToKeycode(dpy, keysym_of(key));
  bool ok = code != 0;
  if (ok) {
    // No window manager: focus follows the pointer, so keep it on the window.
    XTestFakeMotionEvent(dpy, -1, 320, 240, CurrentTime);
    XTestFakeKeyEvent(dpy, code, down ? True : False, CurrentTime);
    XSync(dpy, False);
  }
  if (!on_main_thread)
    XCloseDisplay(dpy);
  std::lock_guard<std::mutex> lock(held_mutex);
  if (down)
    held.insert(key);
  else
    held.erase(key);
  return ok;
}

}  // namespace

bool send_fake_key(SDLKey key, bool down) { return send_key(key, down); }

bool fake_key(SDLKey key, bool down) {
  if (!send_key(key, down))
    return false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < until) {
    SDL_PumpEvents();
    if ((SDL_GetKeyState(nullptr)[key] != 0) == down)
      return true;
    SDL_Delay(1);
  }
  return false;
}

void release_all_keys() {
  std::set<int> keys;
  {
    std::lock_guard<std::mutex> lock(held_mutex);
    keys = held;
  }
  for (int k : keys)
    fake_key(static_cast<SDLKey>(k), false);
}

DelayedKey::DelayedKey(SDLKey key, bool down, int delay_ms)
    : thread_([key, down, delay_ms] {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        send_key(key, down, false);
      }) {}

DelayedKey::~DelayedKey() {
  if (thread_.joinable())
    thread_.join();
}

namespace {

// The cases of one program share an X server one after another: a case that
// ended with a key still pressed (a failed assertion, a crash) must not leave
// it held for the next one. Releases every key the server has down.
class ReleaseKeysLeftDown : public ::testing::Environment {
 public:
  void SetUp() override {
    if (getenv("BRAXEL_XVFB_STATE") == nullptr)
      return;  // not on a test server of our own: leave the keyboard alone
    Display* dpy = test_display();
    if (dpy == nullptr)
      return;
    char keys[32];
    XQueryKeymap(dpy, keys);
    for (int code = 8; code < 256; code++)
      if (keys[code / 8] & (1 << (code % 8)))
        XTestFakeKeyEvent(dpy, static_cast<unsigned int>(code), False, CurrentTime);
    XSync(dpy, False);
  }
};

::testing::Environment* const release_keys_left_down =
    ::testing::AddGlobalTestEnvironment(new ReleaseKeysLeftDown);

}  // namespace
