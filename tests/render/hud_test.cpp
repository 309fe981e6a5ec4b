// The head-up display as OpenGL receives it: score, level, lives and coins in
// play, the pause word, and the frame-rate read-out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "driver/game_mode.h"
#include "frontend/hud.h"
#include "gl_capture.h"
#include "gl_window.h"
#include "platform/clock.h"
#include "render/texture.h"
#include "stage/game_state.h"

// The frame-rate test sets the clock itself (the program links with
// --wrap=SDL_GetTicks); every other test sees the real one.
static bool clock_set = false;
// While clock_set is true, __wrap_SDL_GetTicks returns this value instead of the real time; fps_at
// sets it to tick * 17, so tick 1000 reads as 17000 ms.
static Uint32 clock_ms = 0;
extern "C" Uint32 __real_SDL_GetTicks();
// The link-time wrap sends every SDL_GetTicks call in the program here. clock_set must be cleared
// again at the end of the frame-rate test, or later tests would see a frozen clock.
extern "C" Uint32 __wrap_SDL_GetTicks() { return clock_set ? clock_ms : __real_SDL_GetTicks(); }

namespace {

const double Tol = 0.01;
const std::string Icon = "\x8A";

class HudTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    // The static flag outlives each fixture object, so the font is installed once for the whole
    // run. The four counters are reset on every test so that each test only sets what it checks.
    static bool font_made = false;
    if (!font_made)
      install_coded_font(small_font_glyphs, SmallFontGlyphs);
    font_made = true;
    score = 0;
    level = 1;
    lives = 3;
    coins = 0;
  }
  // text_seen reads the glyphs of these quads in draw order, so separate HUD lines come back
  // joined into one string.
  static std::vector<SeenQuad> hud(int mode) {
    return quads_seen(capture(FrontView, [&] { draw_hud(mode); }));
  }
};

// Glyph i of a line must sit at x + 2 * size * i, so a size of 4 starting at -64 puts glyphs at
// -64, -56, -48 and so on. The assert comes first so that a short capture fails rather than
// reading past the end.
void expect_line_at(const std::vector<SeenQuad>& quads, size_t first, size_t count, double x,
                    double y, double size) {
  ASSERT_LE(first + count, quads.size());
  for (size_t i = 0; i < count; i++) {
    EXPECT_NEAR(quads[first + i].x, x + 2 * size * i, Tol) << "glyph " << first + i;
    EXPECT_NEAR(quads[first + i].y, y, Tol) << "glyph " << first + i;
    EXPECT_NEAR(quads[first + i].half_w, size, Tol) << "glyph " << first + i;
  }
}

void expect_colour(const SeenQuad& q, double r, double g, double b, double a) {
  EXPECT_NEAR(q.r, r, 1e-6);
  EXPECT_NEAR(q.g, g, 1e-6);
  EXPECT_NEAR(q.b, b, 1e-6);
  EXPECT_NEAR(q.a, a, 1e-6);
}

TEST_F(HudTest, PlayShowsScoreLevelLivesAndCoins) {
  score = 123456789;
  level = 7;
  lives = 3;
  coins = 5;
  const auto quads = hud(Play);
  // Only the last eight digits of the score are shown, so 123456789 reads 23456789. Three lives
  // give two icons.
  ASSERT_EQ(text_seen(quads), "SCORE 23456789" "Lv.07" "LEFT " + Icon + Icon + "COIN 05");
  expect_line_at(quads, 0, 14, -64, 128, 4);
  expect_line_at(quads, 14, 5, 120, 128, 4);
  expect_line_at(quads, 19, 7, -144, 352, 4);
  expect_line_at(quads, 26, 7, -24, 352, 4);
  expect_colour(quads[0], 0.4, 0.9, 0.9, 0.9);
  expect_colour(quads[14], 0.1, 0.9, 0.2, 0.9);
  expect_colour(quads[19], 0.1, 0.9, 0.2, 0.9);
  expect_colour(quads[26], 1, 1, 1, 1);
}

TEST_F(HudTest, LivesShowOneIconPerLifeBeyondTheCurrentOneUpTo16) {
  const struct {
    int lives;
    std::string text;
  } cases[] = {
      {3, "LEFT " + Icon + Icon},
      {1, "LEFT "},
      {0, "LEFT"},
      {-2, "LEFT"},
      {17, "LEFT " + std::string(16, '\x8A')},
      {40, "LEFT " + std::string(16, '\x8A')},
  };
  for (const auto& c : cases) {
    lives = c.lives;
    const std::string text = text_seen(hud(Play));
    // That text is the score and level line at the default score 0 and level 1, which is 19
    // characters long. The last 7 characters are the coin line, so what lies between them is the
    // lives text.
    const size_t start = std::string("SCORE 00000000Lv.01").size();
    ASSERT_GE(text.size(), start + 7);
    EXPECT_EQ(text.substr(start, text.size() - start - 7), c.text) << "lives " << c.lives;
  }
}

// Tens are capped at 9 and the units are kept, so 123 shows 93. Each non-play mode draws only the
// coin line, in the same place as in play.
TEST_F(HudTest, CoinsShowTwoDigitsWithTheTensHeldAtNine) {
  const struct {
    int coins;
    const char* text;
  } cases[] = {
      {0, "COIN 00"}, {5, "COIN 05"}, {99, "COIN 99"}, {100, "COIN 90"}, {123, "COIN 93"},
  };
  const int modes[] = {Attract, AttractReset, GameOver, AfterRanking, NewGame};
  for (const auto& c : cases)
    for (int mode : modes) {
      coins = c.coins;
      const auto quads = hud(mode);
      EXPECT_EQ(text_seen(quads), c.text) << "coins " << c.coins << " mode " << mode;
      expect_line_at(quads, 0, 7, -24, 352, 4);
    }
}

TEST_F(HudTest, PauseShowsOnlyThePauseWord) {
  // The non-zero score and coins show that pause hides every other line.
  score = 5000;
  coins = 7;
  const auto quads = hud(Paused);
  ASSERT_EQ(text_seen(quads), "PAUSE");
  expect_line_at(quads, 0, 5, -40, 192, 8);
  expect_colour(quads[0], 0.6, 0.6, 0.6, 0.9);
}

TEST_F(HudTest, FrameRateCountsTheFramesOfEach60TickSpan) {
  // Each call draws one frame at the given tick.
  auto fps_at = [](int tick) {
    clock_ms = static_cast<Uint32>(tick) * 17;
    return quads_seen(capture(FrontView, [] { draw_fps(112, 352, 120); }));
  };
  clock_set = true;
  auto quads = fps_at(1000);  // the first call renews the text at once
  ASSERT_EQ(text_seen(quads), "00fps");
  expect_line_at(quads, 0, 5, 112, 352, 4);
  expect_colour(quads[0], 0.9, 0.2, 0.1, 0.9);
  for (int i = 0; i < 4; i++)
    EXPECT_EQ(text_seen(fps_at(1000 + i)), "00fps");
  EXPECT_EQ(text_seen(fps_at(1059)), "00fps");  // 59 ticks on: the span is not over
  // 60 ticks on: the six frames drawn in the span that just ended.
  EXPECT_EQ(text_seen(fps_at(1060)), "06fps");
  EXPECT_EQ(text_seen(fps_at(1119)), "06fps");
  // Frames drawn at 1000, at 1000 to 1003 and at 1059 make six before tick 1060. Frames at 1060
  // and 1119 make two before tick 1120.
  EXPECT_EQ(text_seen(fps_at(1120)), "02fps");
  clock_set = false;
}

}  // namespace
