#include "stage/player.h"

#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "prefs/prefs.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/palette.h"
#include "render/sprites.h"
#include "render/texture.h"
#include "stage/controls.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/scenery.h"
#include "stage/shots.h"

int shot_cooldown = 0;

static const double DemoStep = 5.0;
static const double PromptLeft = -128.0;
static const double PromptRight = 128.0;
static const double ShadowLevel = 472.0;
static const double ShadowBehind = 32.0;
static const double SpriteScale = 64.0;
static const double ShadowScale = 32.0;
static const int WarpTicks = 60;
static const int BonusLifeTicks = 2750;
static const int FallTicks = 100;
static const int DefeatTicks = 120;
static const int PromptAnswerTicks = 60;
static const int PromptTicks = 1200;
static const int FadeTicks = 120;
static const int DemoShotPeriod = 16;
static const double AllClearDifficulty = 9.0;
static const double DifficultyCap = 9.0;  // a lost life eases difficulty only up to here
static const double ShotDifficulty = 0.0005;
static const int ContinueLives = 3;

enum PlayerSprite {
  PoseSprites = 48,  // 48 + 2 * pose + animation frame
  WarpSprite = 49,
  DashSprite = 56,
  FallingSprite = 57,
  FallenSprite = 58,
  PromptSprite = 59,
  AfterImageSprite = 16
};

static const Rgba MuzzleRed = {0.9, 0.2, 0.1, 0.9};

// The working values of one update.
struct PlayerStep {
  double x;
  double y;
  double z;
  double dx;
  double dy;
  int t;        // phase ticks, this update included
  int phase;    // the phase the update ends in
  int contact;  // what objects left for this update
  int a;        // shot button held
  int b;        // dash button held
  int demo;
  int advance;  // the stage tick moves on
  int ended;    // the game-over fade has run
};

static double clamp(double value, double low, double high) {
  return value < low ? low : (value > high ? high : value);
}

static void draw_player_sprite(int slot, double x, double y, double z, double angle) {
  queue_draw(x, y, z, SpriteScale, SpriteScale, angle, &White,
             static_cast<int>(texture_table[slot]), 0);
}

static void draw_player_shadow(double x, double z) {
  draw_shadow(x, ShadowLevel, z + ShadowBehind, ShadowScale, ShadowScale);
}

static void enter_phase(PlayerStep& s, int phase) {
  s.phase = phase;
  s.t = 0;
}

// Phases 0 to 2: run, fly and blink inside the box in front of the camera.
static void step_controlled(PlayerStep& s, int moves) {
  if (moves) {
    s.x += s.dx;
    s.y += s.dy;
  }
  s.z = PlayerDepth;
  s.x = clamp(s.x, PlayerLeft, PlayerRight);
  s.y = clamp(s.y, PlayerTop, PlayerGround);
  // Pose 0 runs on the ground; in the air 1, 2, 3 lean left, straight, right.
  const int pose = s.y == PlayerGround ? 0 : 1 + static_cast<int>(s.x + 600.0) / 400;
  const int slot = PoseSprites + 2 * pose + (s.t / 8) % 2;
  if (s.phase == Active || (s.t & 2) == 0)
    draw_player_sprite(slot, s.x, s.y, PlayerDepth, 0.0);
  draw_player_shadow(s.x, PlayerDepth);
  if (s.t >= BlinkTicks)
    s.phase = Active;
  s.advance = 1;
}

static void step_active(PlayerStep& s) {
  const int c = s.contact;
  if (s.y > DashLine && (s.b || c == ContactForcedDash)) {
    enter_phase(s, Dashing);
    play_sound(SndDash);
  }
  if (c == ContactHarm || c == ContactProjectile) {
    enter_phase(s, Falling);
    play_sound_or_cut(SndPlayerHit, 0);
  }
  if (c == ContactCoin || c == ContactExtraLife) {
    if (c == ContactExtraLife)
      lives++;
    else if (!s.demo && coins < MaxCoins)  // the demonstration leaves the saved coins alone
      coins++;
    enter_phase(s, Recovering);
    play_sound_or_cut(SndItem, 0);
  }
  if (c == ContactStageEnd)
    enter_phase(s, WarpingOut);
  step_controlled(s, 1);
}

// Phase 3 flies away from the cleared stage; phase 9 waits hidden while the
// final messages run.
static void step_warp(PlayerStep& s) {
  s.x = clamp(s.x + s.dx, PlayerLeft, PlayerRight);
  s.y = clamp(s.y + s.dy, PlayerTop, PlayerGround);
  s.z = PlayerDepth;
  if (s.phase == WarpingOut && s.t < WarpTicks) {
    const int rise = (s.t - 20) * (s.t - 20) / 2;
    draw_player_sprite(WarpSprite, (WarpTicks - s.t) * s.x * (1.0 / 60), s.y + rise - 450.0,
                       PlayerDepth - 2 * s.t, 0.0);
  }
  if (s.contact == ContactLastStage) {
    s.phase = AllClear;
    if (difficulty < AllClearDifficulty)
      difficulty = AllClearDifficulty;
  }
  if (s.t > BonusLifeTicks) {
    lives++;
    play_sound_or_cut(SndItem, 0);
    s.phase = Recovering;  // t runs on, so control returns at once
  }
  s.advance = 1;
}

static void step_dash(PlayerStep& s) {
  if (s.contact == ContactHarm) {
    play_sound_or_cut(SndPlayerHit, 0);
    enter_phase(s, Falling);
  }
  if (s.contact == ContactStageEnd)
    enter_phase(s, WarpingOut);
  if (s.t < DashForwardTicks)
    s.z += DashForwardStep;
  else
    s.z -= DashBackStep;
  s.y = PlayerGround;
  draw_player_sprite(DashSprite, s.x, PlayerGround, s.z, 0.0);
  draw_player_shadow(s.x, s.z);
  if (s.t >= DashTicks)
    s.phase = Active;
  if (s.t % 4 == 0 && s.t < DashForwardTicks) {
    static const Vec3 drift = {0.0, 1.0, -10.0};
    static const Vec3 size = {32.0, 32.0, 1.0};
    add_effect(EffectAfterImage, AfterImageSprite, &player_pos, &drift, &size);
  }
  s.advance = 1;
}

static void lose_life(PlayerStep& s) {
  enter_phase(s, Recovering);
  lives--;
  if (stage + 1 <= difficulty && difficulty <= DifficultyCap)
    difficulty -= 1.0;
  if (lives >= 1) {
    play_sound(SndLifeLost);
  } else if (coins > 0) {
    s.x = -1.0;  // the prompt opens with "Yes" chosen
    s.phase = ContinuePrompt;
    play_sound(SndLifeLost);
  } else {
    s.phase = Defeated;
  }
}

static void step_fall(PlayerStep& s) {
  if (s.y <= PlayerGround)
    s.y += s.t / 5;
  if (s.y > PlayerGround)
    draw_player_sprite(FallenSprite, s.x, s.y, s.z, 0.0);
  else
    draw_player_sprite(FallingSprite, s.x, s.y, s.z, s.t / 2);
  draw_player_shadow(s.x, s.z);
  if (s.t >= FallTicks)
    lose_life(s);
}

static void step_defeated(PlayerStep& s) {
  s.y = PlayerGround;
  draw_player_sprite(FallenSprite, s.x, PlayerGround, s.z, 0.0);
  draw_player_shadow(s.x, s.z);
  if (s.t > DefeatTicks) {
    play_sound(SndGameOver);
    enter_phase(s, FadingOut);
  }
}

// Left of the middle answers "Yes", right of it "No"; the middle answers nothing.
static void step_continue(PlayerStep& s) {
  s.x = clamp(s.x + s.dx, PromptLeft, PromptRight);
  s.y = PlayerGround;
  if (s.t > PromptAnswerTicks && s.a && s.x < 0.0) {
    coins--;
    lives = ContinueLives;
    if ((score + 1) % 10 != 0)  // the last digit counts continues, up to 9
      score++;
    enter_phase(s, Recovering);
    play_sound(SndContinue);
  }
  draw_player_sprite(PromptSprite, s.x, PlayerGround, s.z, 0.0);
  draw_player_shadow(s.x, s.z);
  if (s.t > PromptTicks || (s.a && s.x > 0.0)) {
    enter_phase(s, FadingOut);
    play_sound(SndGameOver);
  }
}

static void step_fade_out(PlayerStep& s) {
  s.y = PlayerGround;
  set_fade(s.t);
  if (s.t > FadeTicks)
    s.ended = 1;
}

static void run_phase(PlayerStep& s) {
  switch (s.phase) {
    case Active:
      step_active(s);
      break;
    case Recovering:
      step_controlled(s, 1);
      break;
    case Entering:
      step_controlled(s, 0);
      break;
    case WarpingOut:
    case AllClear:
      step_warp(s);
      break;
    case Dashing:
      step_dash(s);
      break;
    case Falling:
      step_fall(s);
      break;
    case Defeated:
      step_defeated(s);
      break;
    case ContinuePrompt:
      step_continue(s);
      break;
    case FadingOut:
      step_fade_out(s);
      break;
    default:
      break;
  }
}

static void fire(const PlayerStep& s) {
  draw_disc(s.x, s.y + MuzzleDrop, s.z + MuzzleDepth, SpriteScale, SpriteScale, 0.0, &MuzzleRed, 12);
  fire_player_shot(s.x, s.y + MuzzleDrop, s.z + MuzzleDepth);
  difficulty += ShotDifficulty;
  shot_cooldown = s.a ? ShotCooldown : 0;
}

// The demonstration fires on its own beat; a held button fires at once and
// then every 15 ticks, and never while dashing, down or away.
static void fire_if_due(const PlayerStep& s) {
  if (s.demo && s.t % DemoShotPeriod == 0) {
    fire(s);
  } else if (!s.a) {
    shot_cooldown = 0;
  } else if (shot_cooldown >= 1 || s.phase >= WarpingOut) {
    shot_cooldown--;
  } else {
    fire(s);
  }
}

int update_player(int tick, int demo) {
  PlayerControls controls;
  read_player_controls(&controls);
  PlayerStep s;
  s.demo = demo;
  // The demonstration must not spend coins at its continue prompt.
  s.a = demo ? 0 : controls.shot;
  s.b = demo ? 0 : controls.dash;
  s.dx = PlayerMove * controls.horizontal;
  s.dy = PlayerMove * controls.vertical;
  if (s.dx * s.dy == 0.0) {
    s.dx *= StraightFactor;
    s.dy *= StraightFactor;
  }
  if (demo) {
    s.dx = DemoStep * cos256(static_cast<unsigned int>(tick / 2));
    s.dy = DemoStep * sin256(static_cast<unsigned int>(tick));
  }
  s.x = player_pos.x;
  s.y = player_pos.y;
  s.z = player_pos.z;
  s.t = wrapping_increment(phase_ticks);
  s.phase = player_phase;
  s.contact = player_contact;
  s.advance = 0;
  s.ended = 0;

  run_phase(s);

  player_pos = {s.x, s.y, s.z};
  caption_phase = s.phase;
  player_phase = s.phase;
  phase_ticks = s.t;
  player_contact = NoContact;
  fire_if_due(s);

  if (s.ended)
    return -1;
  return s.advance ? tick + 1 : tick;
}
