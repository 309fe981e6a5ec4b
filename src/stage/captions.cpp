/*
 * Draws the caption texts for the phase in caption_phase: the stage title in a stage's first
 * ticks, "Game over!" while defeated or fading out, the continue prompt, and the timed messages
 * after the all-clear. Returns 0 in every case.
 */
#include "stage/captions.h"

#include "render/palette.h"
#include "render/sprites.h"
#include "stage/game_state.h"
#include "stage/player.h"

struct StageCaption {
  char title[16];
  char subtitle[16];
};

// Indexed by stage & 7, so any stage value lands on one of the eight rows.
static const StageCaption stage_captions[8] = {
    {"First Stage  ", "Break A Leg!"},
    {"  2nd Stage  ", "  Ese-Urawa "},
    {"  3rd Stage  ", "   AREA 33  "},
    {"  4th Stage  ", " Broken City"},
    {" Bonus Ride. ", " Let's STEP!"},
    {"   BOSS 1   ", "  Zonuyllar "},
    {"   BOSS 2   ", "  Sa-IDA.M  "},
    {"Intermission ", "Endless Road"},
};

static const double CaptionZ = 120.0;
static const double Large = 8.0;
static const double Small = 4.0;
static const int TitleTicks = 300;

static void draw_stage_title() {
  // The title shows only for the first 300 ticks of a stage; from tick 300 on nothing is drawn.
  if (stage_tick >= TitleTicks)
    return;
  const StageCaption& c = stage_captions[stage & 7];
  draw_text(-96.0, 188.0, CaptionZ, Large, &White, c.title);
  draw_text(-92.0, 216.0, CaptionZ, Large, &Yellow, c.subtitle);
}

// The answer the player stands on (left "Yes", right "No") shows large.
static void draw_continue_prompt() {
  // At x exactly 0 this is false, so "No" shows large even though the middle answers nothing.
  const int yes = player_pos.x < 0.0;
  draw_text(-112.0, 188.0, CaptionZ, Large, &Grey, "Please continue!");
  draw_small_text(-56.0, 216.0, CaptionZ, yes ? Large : Small, &Cyan, "Yes");
  draw_small_text(40.0, 216.0, CaptionZ, yes ? Small : Large, &Orange, "No");
}

static void draw_final_messages() {
  // Two windows of stage ticks: the messages from 361 to 1499, "Advanced mission" from 1561 to
  // 1759, and nothing between or after.
  if (stage_tick > 360 && stage_tick < 1500) {
    draw_text(-152.0, 160.0, CaptionZ, Large, &Yellow, "  Congraturations!");
    draw_small_text(-128.0, 192.0, CaptionZ, Small, &Cyan, " You had brokenthrough all stage.");
    draw_small_text(-128.0, 208.0, CaptionZ, Small, &Cyan, "    But,battle is not over.");
    draw_small_text(-128.0, 224.0, CaptionZ, Small, &Cyan, " Let's try to play special game!");
  } else if (stage_tick > 1560 && stage_tick < 1760) {
    draw_text(-152.0, 208.0, CaptionZ, Large, &Cyan, "  Advanced mission");
  }
}

int draw_stage_captions() {
  switch (caption_phase) {
    case Active:
      draw_stage_title();
      break;
    case Defeated:
    case FadingOut:
      draw_text(-72.0, 216.0, CaptionZ, Large, &Red, "Game over!");
      break;
    case ContinuePrompt:
      draw_continue_prompt();
      break;
    case AllClear:
      draw_final_messages();
      break;
    default:
      break;
  }
  return 0;
}
