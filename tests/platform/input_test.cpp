// The input tests with real key presses: directions that cancel and combine,
// buttons through the bindings, key codes out of range, the digit 4, and Esc.
#include <gtest/gtest.h>

#include "fake_input.h"
#include "gl_window.h"
#include "platform/input.h"
#include "prefs/prefs.h"

class InputTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    Prefs p = {};
    set_default_keys(&p);
    apply_keys(&p);
  }
  void TearDown() override { release_all_keys(); }

  static void direction(int* v, int* h) { read_direction(v, h); }

  // Presses and releases the key at once, and lets SDL see both.
  static bool tap(SDLKey key) {
    if (!send_fake_key(key, true) || !send_fake_key(key, false))
      return false;
    for (int i = 0; i < 20; i++) {
      SDL_PumpEvents();
      SDL_Delay(2);
    }
    return true;
  }
};

TEST_F(InputTest, OppositeKeysCancelAndDiagonalsCombine) {
  int v = 9, h = 9;
  direction(&v, &h);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(h, 0);
  ASSERT_TRUE(fake_key(SDLK_LEFT, true));
  direction(&v, &h);
  EXPECT_EQ(h, -1);
  ASSERT_TRUE(fake_key(SDLK_RIGHT, true));
  direction(&v, &h);
  EXPECT_EQ(h, 0);
  ASSERT_TRUE(fake_key(SDLK_LEFT, false));
  ASSERT_TRUE(fake_key(SDLK_DOWN, true));
  direction(&v, &h);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(h, 1);
  ASSERT_TRUE(fake_key(SDLK_UP, true));
  direction(&v, &h);
  EXPECT_EQ(v, 0);
}

TEST_F(InputTest, ButtonsFollowTheBindings) {
  EXPECT_EQ(button_a(), 0);
  ASSERT_TRUE(fake_key(SDLK_z, true));
  ASSERT_TRUE(fake_key(SDLK_SPACE, true));
  EXPECT_EQ(button_a(), 1);
  EXPECT_EQ(button_b(), 0);
  EXPECT_EQ(button_start(), 1);

  // Shot keys W/S for A/B: Z no longer fires; the seventh key does nothing.
  Prefs p = {};
  set_default_keys(&p);
  p.keys.key[AKey] = 'w';
  p.keys.key[BKey] = 's';
  p.keys.key[SpareKey] = 'z';
  apply_keys(&p);
  EXPECT_EQ(button_a(), 0);
  ASSERT_TRUE(fake_key(SDLK_s, true));
  EXPECT_EQ(button_b(), 1);
  EXPECT_EQ(active_keys()->key[AKey], 'w');
}

TEST_F(InputTest, KeyCodesOutsideSdlsRangeAreNeverHeld) {
  Prefs p = {};
  set_default_keys(&p);
  p.keys.key[UpKey] = 100000;
  p.keys.key[AKey] = -3;
  p.keys.key[StartKey] = 0x7FFFFFFF;
  apply_keys(&p);
  int v = 9, h = 9;
  read_direction(&v, &h);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(button_a(), 0);
  EXPECT_EQ(button_start(), 0);
  EXPECT_EQ(key_down(-1), 0);
  EXPECT_EQ(key_down(1 << 20), 0);
}

TEST_F(InputTest, KeyDownSeesTheDigitFour) {
  EXPECT_EQ(key_down(52), 0);
  ASSERT_TRUE(fake_key(SDLK_4, true));
  EXPECT_EQ(key_down(52), 1);
}

TEST_F(InputTest, AHeldPressIsAwaitedUntilReleasedAndReportedOnce) {
  EXPECT_EQ(escape_pressed(), 0);
  EXPECT_EQ(awaiting_release(), 0);
  ASSERT_TRUE(fake_key(SDLK_ESCAPE, true));
  EXPECT_EQ(escape_pressed(), 1);
  EXPECT_EQ(escape_pressed(), 0);  // once per press
  EXPECT_EQ(awaiting_release(), 1);
  EXPECT_EQ(awaiting_release(), 1);
  ASSERT_TRUE(fake_key(SDLK_ESCAPE, false));
  EXPECT_EQ(awaiting_release(), 0);

  // START awaited: Esc is not reported while START is held, and START's
  // release ends the wait whatever Esc does.
  ASSERT_TRUE(fake_key(SDLK_SPACE, true));
  await_start_release();
  ASSERT_TRUE(fake_key(SDLK_ESCAPE, true));
  EXPECT_EQ(escape_pressed(), 0);
  EXPECT_EQ(awaiting_release(), 1);
  ASSERT_TRUE(fake_key(SDLK_SPACE, false));
  EXPECT_EQ(awaiting_release(), 0);
  EXPECT_EQ(escape_pressed(), 1);  // a new wait, on Esc now
  EXPECT_EQ(awaiting_release(), 1);
}

// A key that went down and up between two reads (a tap shorter than a
// frame) is held for the next read of it, once; a tap no read came for
// within half a second is stale.
TEST_F(InputTest, ATapBetweenTwoReadsIsHeldForTheNextReadOnly) {
  const struct {
    SDLKey key;
    int (*read)();
  } taps[] = {
      {SDLK_SPACE, button_start},
      {SDLK_z, button_a},
      {SDLK_ESCAPE, escape_pressed},
      {SDLK_LEFT, [] { int v, h; read_direction(&v, &h); return -h; }},
  };
  for (const auto& t : taps) {
    SCOPED_TRACE(t.key);
    ASSERT_TRUE(tap(t.key));
    ASSERT_EQ(SDL_GetKeyState(nullptr)[t.key], 0);
    EXPECT_EQ(t.read(), 1);
    EXPECT_EQ(t.read(), 0);

    ASSERT_TRUE(tap(t.key));
    SDL_Delay(800);
    EXPECT_EQ(t.read(), 0);
  }
}
