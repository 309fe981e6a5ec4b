#include "driver/mode.h"

#include <SDL.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "driver/game_mode.h"
#include "driver/present.h"
#include "replay/record.h"
#include "replay/saves.h"
#include "frontend/attract.h"
#include "frontend/hud.h"
#include "frontend/ranking.h"
#include "objects/actors.h"
#include "objects/game_start.h"
#include "objects/shot_flight.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/draw_queue.h"
#include "render/trig.h"
#include "stage/camera.h"
#include "stage/captions.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/player.h"
#include "stage/scenery.h"
#include "stage/schedule.h"
#include "stage/shots.h"
#ifdef __EMSCRIPTEN__
#include "web/page_gl.h"
#endif

int current_mode = 0;
int mode_frames = 0;
int frame_number = 0;
int last_frame_tick = 0;
int frame_skip = 2;
// The mode a step chose while a press it acted on was held: 0, or the mode
// that follows once the press is released.
static int mode_after_release = 0;

static const int PlayScoreStep = 10;
#ifdef __EMSCRIPTEN__
// A page has nothing to quit to.
static const int EscapeFromAttract = Attract;
#else
static const int EscapeFromAttract = Quit;
#endif
static const double DegreesPerRadian = 57.29577951471995;
static const double OneOver9600 = 0.00010416666666666667;

int skip_frame(int setting, int frame, int now, int last_tick) {
  if (setting == 1)
    return now >= last_tick + 2 && frame % 60 != 0;
  if (setting >= 3 && setting <= 7)
    return frame % (setting - 1) != 0;
  return 0;
}

// The camera looks down the road from above the follow point's height.
static void set_camera() {
  const double t = camera_y - 240.0;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
#ifdef __EMSCRIPTEN__
  page_look_at(0.0, 240.0 + t * 0.25, 0.0, 0.0, 240.0 - t * 5.0, 9600.0, 0.0, -8.0, 0.0);
#else
  gluLookAt(0.0, 240.0 + t * 0.25, 0.0, 0.0, 240.0 - t * 5.0, 9600.0, 0.0, -8.0, 0.0);
#endif
}

// Turns the view so that overlays lie square to the line of sight.
static void set_overlay_transform() {
  const double t = camera_y - 240.0;
  glTranslated(0.0, 240.0 + t * 0.25, 0.0);
  glRotated(trig_atan2(t * 5.25 * OneOver9600, 1.0) * DegreesPerRadian, 1.0, 0.0, 0.0);
  glTranslated(0.0, -240.0, 0.0);
}

void begin_frame() { set_camera(); }

int end_frame(int mode, int r, void (*mark)()) {
  const int now = tick_now();
  const int skip = skip_frame(frame_skip, frame_number, now, last_frame_tick);
  last_frame_tick = now;
  if (skip) {
    flush_draw_queue(-1);
    r |= FrameSkipped;
  } else {
    flush_draw_queue(0);
    set_overlay_transform();
    if (mode == Play) {
      draw_fade_overlay();
      draw_stage_captions();
    }
    draw_fps(112.0, 352.0, 120.0);
    draw_hud(r);
    if (mark != nullptr)
      mark();
    present_frame();
  }
  frame_number++;
  return r;
}

int run_frame(int mode) {
  begin_frame();
  int r;
  switch (mode) {
    case NewGame:
      play_sound(SndNewGame);
      mode_frames = 0;
      start_game(key_down(StartStageKey) ? StartStageIndex : 0);
      note_new_game();
      r = Play;
      break;
    case GameOver:
      music_command(MusicPause);
      last_rank = enter_ranking(score);
      r = AfterRanking;
      break;
    case AfterRanking:
      run_attract(-20);
      r = Attract;
      break;
    case AttractReset:
      mode_frames = 1;
      r = run_attract(0);
      break;
    case Attract:
      r = run_attract(mode_frames);
      mode_frames++;
      break;
    default:
      note_play_tick();
      r = play_tick();
      mode_frames++;
      break;
  }
  return end_frame(mode, r, nullptr);
}

int mode_step(int requested) {
  // While a press that a step acted on is held, nothing runs and nothing is
  // drawn (the last picture stays); its step's choice then takes over.
  if (requested == 0 && mode_after_release != 0) {
    if (awaiting_release())
      return current_mode;
    const int next = mode_after_release;
    mode_after_release = 0;
    if (current_mode == Paused && next == Play)
      music_command(MusicResume);
    current_mode = next;
    note_game_mode(next);
    return next;
  }
  mode_after_release = 0;
  const int mode = (requested != 0 ? requested : current_mode) & ModeMask;
  current_mode = mode;
  int next;
  switch (mode) {
    case Paused:
      next = Paused;
      if (button_start()) {
        await_start_release();
        next = Play;
      }
      if (escape_pressed())
        next = AttractReset;
      break;
    case NewGame:
      next = run_frame(NewGame);
      break;
    case AttractReset:
    case Attract:
      next = run_frame(mode);
      if (escape_pressed())
        next = EscapeFromAttract;
      break;
    default:
      next = run_frame(mode);
      if (escape_pressed())
        next = AttractReset;
      break;
  }
  if (awaiting_release()) {
    mode_after_release = next & ModeMask;
    return mode | (next & FrameSkipped);
  }
  current_mode = next;
  note_game_mode(next);
  return next;
}

// One gameplay tick, the same in play and in the demonstration (demo 1: the
// player moves and fires by itself). Each step reads what the steps before
// it left in this tick, and what the steps after it left in the last one:
//  1. scenery draws the backdrop and scrolls it by world_drift, and the
//     ground by world_speed: the last tick's, as the camera follows later;
//  2. the player reads its controls and player_contact, the one-tick mailbox
//     that objects filled in the last tick, then clears it; moves, fires,
//     and returns the stage tick, unchanged while it is down;
//  3. the camera follows the player and sets this tick's world_speed and
//     world_drift: 0 when the stage tick stood still;
//  4. the player's shots fly, the homing ones toward their locked targets;
//  5. the actors: for each live slot its upkeep (contacts into
//     player_contact, shot hits, lock-on) and its behaviour. When the stage
//     tick stood still it is a frozen pass: no upkeep and no controllers;
//     sprites and models still take their step, and what rides the road
//     stands still because world_speed is 0, while what flies by its own
//     velocity flies on;
//  6. the effects;
//  7. the timetable hands over at most one due row.
static void gameplay_tick(int demo) {
  update_scenery(stage_tick);
  stage_tick = update_player(stage_tick, demo);
  follow_camera(stage_tick);
  update_player_shots(stage_tick);
  update_actors(stage_tick);
  update_effects();
  run_schedule(stage_tick);
}

int play_tick_unpaused() {
  level = static_cast<int>(difficulty) + 1;
  difficulty += 0.0001;
  const int before = stage_tick;
  gameplay_tick(0);
  // The stage tick stands still while the player is down; score only the
  // ticks that moved on.
  const int advanced = stage_tick != before && stage_tick != -1;
  if (stage_tick < 100)
    set_fade(100 - stage_tick);
  if (advanced && (stage_tick & 3) == 0)
    score += PlayScoreStep;
  return stage_tick == -1 ? GameOver : Play;
}

int play_tick() {
  const int r = play_tick_unpaused();
  // START pauses; the pause begins once it is released.
  if (!button_start() || stage_tick <= 120 || player_phase >= Dashing)
    return r;
  await_start_release();
  music_command(MusicPause);
  return r == GameOver ? GameOver : Paused;
}

int demo_tick() {
  gameplay_tick(1);
  return Attract;
}
