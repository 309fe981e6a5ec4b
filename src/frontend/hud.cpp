/*
 * Draws the head-up display and the frame-rate read-out. draw_hud picks by mode: in Play it shows
 * score, level, lives and coins, in Paused only PAUSE, and otherwise the coins alone. draw_fps
 * keeps fps_text, fps_frames and next_fps_tick between calls, so it must run once a frame for its
 * count to be frames per period.
 */
#include "frontend/hud.h"

#include <cstring>

#include "driver/game_mode.h"
#include "platform/clock.h"
#include "render/palette.h"
#include "render/sprites.h"
#include "render/vec.h"
#include "stage/game_state.h"

static const double HudDepth = 120.0;
static const double HudTextSize = 4.0;
static const double PauseTextSize = 8.0;
// The frame rate is renewed once every 60 ticks (1.02 seconds).
static const int FpsPeriodTicks = 60;
// The small font's life icon.
static const char LifeIcon = static_cast<char>(0x8A);
static const int MaxLifeIcons = 16;


struct HudText {
  const char* label;
  double x;
  double y;
  double size;
  const Rgba* colour;
};

static const HudText ScoreText = {"SCORE ", -64.0, 128.0, HudTextSize, &Cyan};
static const HudText LevelText = {"Lv.", 120.0, 128.0, HudTextSize, &Green};
static const HudText LivesText = {"LEFT ", -144.0, 352.0, HudTextSize, &Green};
static const HudText CoinText = {"COIN ", -24.0, 352.0, HudTextSize, &White};
static const HudText PauseText = {"PAUSE", -40.0, 192.0, PauseTextSize, &Grey};
static const char* const FpsUnit = "fps";

char fps_text[FpsTextSize] = "000";
int fps_frames = 0;
int next_fps_tick = 0;

void draw_fps(double x, double y, double z) {
  const int now = tick_now();
  // With next_fps_tick at its start value of 0, the first call renews the text at once, from a
  // count of 0.
  if (now >= next_fps_tick) {
    digits_text(fps_frames, fps_text, 2);
    strcpy(fps_text + 2, FpsUnit);
    fps_frames = 0;
    next_fps_tick = now + FpsPeriodTicks;
  }
  // Counted after any renewal, so the renewing frame belongs to the new period.
  fps_frames++;
  draw_small_text(x, y, z, HudTextSize, &Red, fps_text);
}

static void draw_hud_text(const HudText& t, const char* text) {
  draw_small_text(t.x, t.y, HudDepth, t.size, t.colour, text);
}

// The label followed by value as n zero-padded digits.
static void draw_number(const HudText& t, int value, int n) {
  char text[32];
  const size_t label_length = strlen(t.label);
  memcpy(text, t.label, label_length);
  digits_text(value, text + label_length, n);
  draw_hud_text(t, text);
}

// One icon per life beyond the current one; with no life left the label
// loses its trailing space.
static void draw_lives() {
  char text[32];
  const size_t label_length = strlen(LivesText.label);
  memcpy(text, LivesText.label, label_length);
  size_t end = label_length;
  if (lives <= 0) {
    end = label_length - 1;
  } else {
    // Example: 3 lives show two icons, and 20 lives show the cap of 16.
    const int icons = lives - 1 < MaxLifeIcons ? lives - 1 : MaxLifeIcons;
    for (int k = 0; k < icons; k++)
      text[end++] = LifeIcon;
  }
  text[end] = '\0';
  draw_hud_text(LivesText, text);
}

// Two digits: the tens stop at 9 above 99 coins, the units always show.
static void draw_coins() {
  // A negative count shows as 00.
  const int count = coins > 0 ? coins : 0;
  char text[16];
  const size_t label_length = strlen(CoinText.label);
  memcpy(text, CoinText.label, label_length);
  // Example: 42 coins show "COIN 42", and 123 coins show "COIN 93".
  text[label_length] = static_cast<char>('0' + (count <= 99 ? count / 10 : 9));
  text[label_length + 1] = static_cast<char>('0' + count % 10);
  text[label_length + 2] = '\0';
  draw_hud_text(CoinText, text);
}

void draw_hud(int mode) {
  switch (mode) {
    case Play:
      draw_number(ScoreText, score, 8);
      draw_number(LevelText, level, 2);
      draw_lives();
      draw_coins();
      break;
    case Paused:
      draw_hud_text(PauseText, PauseText.label);
      break;
    default:
      draw_coins();
      break;
  }
}
