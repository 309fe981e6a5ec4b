/*
 * Runs the attract sequence one frame per run_attract call: attract_state picks the page and
 * attract_ticks counts that page's frames. Most pages start by setting the counter to 0, and
 * run_attract advances it after the page has drawn, so such a page sees 1 on its first frame. The
 * pages go title picture, jingle, logo flight, title screen, demonstration, ranking picture and
 * ranking page, then next_picture picks the day or night picture and the loop restarts. A caller
 * enters AttractAfterGame through run_attract's step <= 0 for the coin award, which joins the loop
 * at the ranking.
 */
#include "frontend/attract.h"

#include "driver/game_mode.h"
#include "frontend/ranking_page.h"
#include "objects/game_start.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "prefs/prefs.h"
#include "render/numeric.h"
#include "render/palette.h"
#include "render/sprites.h"
#include "render/texture.h"
#include "render/vec.h"
#include "stage/game_state.h"

// Any value outside AttractState falls to run_state's default, which restarts the cycle at
// AttractStopMusic.
int attract_state = AttractStopMusic;
// The title screen does not reset it: it carries on from the logo flight, starting at 361.
int attract_ticks = 0;
int title_slot = TitlePictureSlot;
int logo_slot = TitleLogoSlot;
// A demonstration plays stage demo_count % 4 and then advances it, so from the start value of 1
// the stages go 1, 2, 3, 0, 1.
int demo_count = 1;

static DemoTick demo_step = nullptr;

// Frames of each page.
static const int TitlePictureFrames = 240;
static const int LogoFlightFrames = 360;
// Reached after the logo flight, the title screen shows 640 frames, counter 361 to 1000.
static const int TitleScreenEnd = 1000;
// The counter runs two steps per demonstration frame: 750 frames.
static const int DemoCounterEnd = 1500;
static const int DemoStages = 4;
static const int RankingPictureFrames = 60;
// The page's slide ends at n = 240, where 360 - 240 meets the standing top of 120, so it then
// stands for 760 frames.
static const int RankingPageEnd = 1000;
static const int CoinAwardFrame = 100;
static const int CoinAwardEnd = 180;
// One time in eight the sequence shows the night picture.
static const int NightPictureMask = 7;

static const double CameraLevel = 240.0;
static const double TextDepth = 120.0;

// The logo flies from depth 40 to 400, turning two degrees a frame.
static const double LogoX = 0.0;
static const double LogoY = 144.0;
static const double LogoFirstDepth = 40.0;
static const double LogoWidth = 256.0;
static const double LogoHeight = 128.0;
static const double LogoTurnPerFrame = 2.0;
// "Press START " blinks: shown while this bit of the counter is set.
static const int PromptBlinkBit = 32;

static const Rgba Dimmed = {0.3, 0.3, 0.3, 1.0};

struct AttractText {
  const char* text;
  double x;
  double y;
  double size;
};
static const AttractText PressStart = {"Press START ", -40.0, 280.0, 4.0};
static const AttractText Credit = {"RIMO", -24.0, 320.0, 8.0};

// The coin award: a coin flies into its slot, then the slot lights up.
struct CoinPicture {
  int before;
  int after;
  double x;
};
static const CoinPicture CoinPictures[] = {
    {28, 30, -32.0},
    {29, 31, 32.0},
};
static const double CoinY = 400.0;
static const double CoinDepth = 240.0;
static const double CoinScale = 32.0;

void set_demo_tick(DemoTick tick) { demo_step = tick; }

static void jingle() {
  // The day picture takes jingle A and the night picture jingle B; the counter restarts so the
  // flight runs its frames 1 to 360.
  play_sound(title_slot == TitlePictureSlot ? SndTitleJingleA : SndTitleJingleB);
  attract_state = AttractLogoFlyIn;
  attract_ticks = 0;
}

// The picture darkens from 1.0 to 0.28 while the logo flies in and fades up.
static void logo_fly_in(int n) {
  const double v = (500 - n) * 2 * 0.001;
  const Rgba picture_tint = {v, v, v, 1.0};
  draw_attract_picture(title_slot, &picture_tint);
  // The logo's alpha is 1 - (360 - n) / 500: 0.28 at n = 0 and 1.0 at 360. By then it has turned
  // 720 degrees, two whole turns, and stands at depth 400, as title_screen draws it.
  const Rgba logo_tint = {1.0, 1.0, 1.0, 1.0 - (LogoFlightFrames - n) * 2 * 0.001};
  draw_quad(LogoX, LogoY, n + LogoFirstDepth, LogoWidth, LogoHeight, LogoTurnPerFrame * n,
            &logo_tint, texture_table[logo_slot]);
  // The counter is not reset here, so the title screen's frames are counted on from 361.
  if (n == LogoFlightFrames)
    attract_state = AttractTitleScreen;
}

static int title_screen(int n) {
  draw_attract_picture(title_slot, &Dimmed);
  draw_quad(LogoX, LogoY, LogoFirstDepth + LogoFlightFrames, LogoWidth, LogoHeight, 0.0, &White,
            texture_table[logo_slot]);
  // Bit 5 of the counter: the prompt is shown 32 frames and hidden 32.
  if (n & PromptBlinkBit)
    draw_small_text(PressStart.x, PressStart.y, TextDepth, PressStart.size, &White,
                    PressStart.text);
  draw_text(Credit.x, Credit.y, TextDepth, Credit.size, &Cyan, Credit.text);
  if (n == TitleScreenEnd)
    attract_state = AttractDemoStart;
  // START is still read on the frame that moved the state to the demonstration, and a press then
  // starts a game.
  if (!button_start())
    return Attract;
  await_start_release();
  return NewGame;
}

static void start_demo() {
  attract_ticks = 0;
  attract_state = AttractDemo;
  start_game(demo_count % DemoStages);
  // Counting on modulo 4 plays the same stages and never overflows.
  demo_count = (demo_count + 1) % DemoStages;
}

static int run_demo(int n) {
  // n enters odd (1 after start_demo's reset and run_attract's increment). Storing n + 1 and then
  // run_attract's increment moves the counter two a frame, so here it is even and meets 1500 on
  // the 750th frame.
  attract_ticks = n + 1;
  const int r = demo_step != nullptr ? demo_step() : Attract;
  // A Quit from the tick ends the demonstration early, and the Quit is still passed back to the
  // caller.
  if (attract_ticks == DemoCounterEnd || r == Quit)
    attract_state = AttractDemoEnd;
  return r;
}

// Picks the picture of the next cycle; the logo goes with it.
static void next_picture() {
  attract_state = AttractStopMusic;
  attract_ticks = 0;
  const int r = random_signed();
  // Low three bits zero is one draw in eight. A number is drawn every cycle, which moves the
  // random generator whichever picture comes out.
  title_slot = (r & NightPictureMask) == 0 ? NightTitlePictureSlot : TitlePictureSlot;
  logo_slot = title_slot == TitlePictureSlot ? TitleLogoSlot : NightLogoSlot;
}

static void after_game() {
  // With 9 coins or more the award is skipped and the sequence goes straight to the ranking.
  attract_state = coins >= CoinAwardLimit ? AttractDemoEnd : AttractCoinAward;
  attract_ticks = 0;
}

static void coin_award(int n) {
  for (const CoinPicture& c : CoinPictures)
    draw_quad(c.x, CoinY, CoinDepth, CoinScale, CoinScale, 0.0, &White,
              texture_table[n < CoinAwardFrame ? c.before : c.after]);
  if (n == CoinAwardFrame) {
    play_sound(SndToss);
    // The coin is added once, on frame 100, and never past MaxCoins.
    if (coins < MaxCoins)
      coins++;
  }
  if (n == CoinAwardEnd)
    attract_state = AttractDemoEnd;
}

// One frame of the current state; n is the counter at entry.
static int run_state(int n) {
  switch (attract_state) {
    case AttractStopMusic:
      music_command(MusicStop);
      attract_state = AttractTitlePicture;
      attract_ticks = 0;
      return Attract;
    case AttractTitlePicture:
      draw_attract_picture(title_slot, &White);
      if (n == TitlePictureFrames)
        attract_state = AttractJingle;
      return Attract;
    case AttractJingle:
      jingle();
      // The flight's frame 0 is drawn on the jingle frame, so no frame goes without the picture.
      logo_fly_in(0);
      return Attract;
    case AttractLogoFlyIn:
      logo_fly_in(n);
      return Attract;
    case AttractTitleScreen:
      return title_screen(n);
    case AttractDemoStart:
      start_demo();
      return Attract;
    case AttractDemo:
      return run_demo(n);
    // A frame with nothing drawn: the way into the ranking from both the demonstration and the
    // coin award.
    case AttractDemoEnd:
      attract_state = AttractRankingPicture;
      attract_ticks = 0;
      return Attract;
    case AttractRankingPicture:
      draw_attract_picture(RankingPictureSlot, &White);
      if (n == RankingPictureFrames)
        attract_state = AttractRankingPage;
      return Attract;
    case AttractRankingPage:
      draw_ranking_page(n);
      if (n == RankingPageEnd)
        attract_state = AttractNextPicture;
      return Attract;
    case AttractNextPicture:
      next_picture();
      return Attract;
    case AttractAfterGame:
      after_game();
      return Attract;
    case AttractCoinAward:
      coin_award(n);
      return Attract;
    default:
      attract_ticks = 0;
      attract_state = AttractStopMusic;
      return Attract;
  }
}

int run_attract(int step) {
  if (step <= 0) {
    // Nothing is drawn and the counter is left as it is; AttractAfterGame resets it itself.
    attract_state = -step;
    return Attract;
  }
  // Set every frame before the page draws, whatever the previous frame left in it.
  camera_y = CameraLevel;
  const int r = run_state(attract_ticks);
  // START anywhere else jumps to the title screen; the counter runs on.
  if (attract_state != AttractTitleScreen && button_start()) {
    music_command(MusicStop);
    attract_state = AttractTitleScreen;
    // Waits for START to be let go, so that on the next frame title_screen does not take the same
    // press as a new game.
    await_start_release();
  }
  attract_ticks = wrapping_increment(attract_ticks);
  return r;
}
