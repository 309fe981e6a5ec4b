#include "viewer/view.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "driver/capture.h"
#include "driver/entry.h"
#include "driver/game_mode.h"
#include "driver/mode.h"
#include "viewer/play.h"
#include "driver/startup.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "prefs/file_block.h"
#include "prefs/prefs.h"
#include "render/draw_queue.h"
#include "render/palette.h"
#include "render/sprites.h"
#include "stage/game_state.h"
#include "stage/schedule.h"

namespace {

const char* const Program = "braxel_replay";
// How long the last picture stays once the game is over, and the replay's
// card before it plays.
const Uint32 EndHoldMs = 2000;
const Uint32 CardMs = 2000;
const double CardLineStep = 16.0;
// The mark sits in the top left corner, clear of the score.
const double MarkX = -152.0;
const double MarkY = 128.0;
const double MarkDepth = 120.0;
const double MarkSize = 4.0;

const int CardLines = 4;

// Where the viewer is: the card about to show, the card, the game.
enum ViewStage { CardComing, Card, Watching };

struct Viewer {
  int stage;
  Uint32 card_from;
  int fast;  // this frame runs FastForwardTicks ticks
  int paused;
  int pausing;  // space came while playing: the next frame begins a pause
  Uint32 ended_at;
  // The card's lines: what the replay is, shown before it plays.
  char card[CardLines][ReplayErrorSize];
};

Viewer viewer;

void draw_replay_card() {
  for (int i = 0; i < CardLines; i++)
    draw_small_text(MarkX, MarkY + 32.0 + i * CardLineStep, MarkDepth, MarkSize, &Yellow, viewer.card[i]);
}

void make_card(const ReplayHeader* h) {
  char date[32];
  replay_date(h, date, sizeof date);
  snprintf(viewer.card[0], sizeof viewer.card[0], "REPLAY OF %s", date);
  snprintf(viewer.card[1], sizeof viewer.card[1], "SCORE %d", h->final_score);
  snprintf(viewer.card[2], sizeof viewer.card[2], "STAGE %d REACHED", h->final_stage);
  snprintf(viewer.card[3], sizeof viewer.card[3], "VERSION %d GAMEPLAY %d", ReplayVersion, h->gameplay);
}

// Esc or the window's close.
int quit_event(const SDL_Event* event) {
  return event->type == SDL_QUIT || (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_ESCAPE);
}

// One frame of the card, shown before the game's first tick for CardMs,
// over the HUD as the game starts (no fade, no stage title yet); 0 when Esc
// or the window's close ends the viewer. Text goes through the draw queue:
// the last frame's lines are dropped, not shown over the game.
int card_pass(Uint32* wait) {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (quit_event(&event))
      return 0;
  const Uint32 t0 = SDL_GetTicks();
  begin_frame();
  end_frame(Paused, Play, draw_replay_card);
  *wait = frame_wait(SDL_GetTicks() - t0, Play);
  return 1;
}

void draw_replay_mark() {
  draw_small_text(MarkX, MarkY, MarkDepth, MarkSize, &Yellow, viewer.fast ? "REPLAY x4" : "REPLAY");
}

// The player's settings (music, detail, frame skip, smoothing) when
// braxel.pref is there and whole, else the defaults; kept in memory only.
void read_settings() {
  struct stat st;
  unsigned char* data = stat(PrefsFileName, &st) == 0 ? load_file(PrefsFileName) : nullptr;
  if (data != nullptr && file_length(data) >= PrefsSize) {
    prefs_record = reinterpret_cast<Prefs*>(data);
    return;
  }
  free_file(data);
  data = memory_block(PrefsSize);
  if (data == nullptr) {
    fprintf(stderr, "Out of memory\n");
    exit(1);
  }
  prefs_record = reinterpret_cast<Prefs*>(data);
  set_default_keys(prefs_record);
  set_default_options(prefs_record);
}

// One frame: one tick, or FastForwardTicks of which only the last is shown;
// drawn with PAUSE when it is the frame a pause begins in.
int play_frame(int pausing) {
  const int ticks = viewer.fast ? FastForwardTicks : 1;
  int r = Play;
  for (int i = 0; i < ticks && !playback_over(); i++) {
    if (i > 0)
      flush_draw_queue(-1);
    begin_frame();
    r = playback_tick();
  }
  if (pausing && r == Play)
    r = Paused;
  return end_frame(Play, r, draw_replay_mark);
}

void tell_end() {
  const ReplayHeader* h = loaded_header();
  const int same = score == h->final_score && stage == h->final_stage;
  printf("Played %d ticks: score %d at stage %d%s", ticks_played(), score, stage,
         same ? ", as recorded.\n" : "");
  if (!same)
    printf("; recorded: score %d at stage %d.\n", h->final_score, h->final_stage);
}

}  // namespace

int open_replay_view(const char* path, char* error, int error_size) {
  char reason[ReplayErrorSize];
  if (!load_replay(path, reason, sizeof reason)) {
    snprintf(error, error_size, "%s: %s %s", Program, path, reason);
    return 2;
  }
  const char* timetable = load_stage_schedule() ? "resources/stgseq.data" : "the built-in timetable";
  if (!timetable_matches()) {
    snprintf(error, error_size, "%s: %s was recorded on another timetable than %s; it cannot be played here",
             Program, path, timetable);
    return 1;
  }
  if (!begin_playback(reason, sizeof reason)) {
    snprintf(error, error_size, "%s: %s %s", Program, path, reason);
    return 2;
  }
  char line[ReplayErrorSize];
  describe_replay(loaded_header(), line, sizeof line);
  printf("Replay %s\n", line);
  make_card(loaded_header());
  count_captures_by(ticks_played);
  viewer.stage = CardComing;
  viewer.paused = 0;
  viewer.pausing = 0;
  viewer.ended_at = 0;
  return 0;
}

int replay_view_pass(Uint32* wait) {
  *wait = 0;
  if (viewer.stage == CardComing) {
    viewer.card_from = SDL_GetTicks();
    viewer.stage = Card;
  }
  if (viewer.stage == Card) {
    if (SDL_GetTicks() - viewer.card_from < CardMs)
      return card_pass(wait);
    flush_draw_queue(-1);
    viewer.stage = Watching;
  }
  int quit = 0;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (quit_event(&event))
      quit = 1;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_SPACE && !playback_over()) {
      if (viewer.paused) {
        viewer.paused = 0;
        music_command(MusicResume);
      } else {
        viewer.pausing = 1;
      }
    }
  }
  if (quit)
    return 0;
  const Uint32 t0 = SDL_GetTicks();
  int r = Paused;
  if (!viewer.paused && !playback_over()) {
    viewer.fast = key_down(SDLK_f);
    r = play_frame(viewer.pausing);
    if (viewer.pausing) {
      viewer.paused = 1;
      viewer.pausing = 0;
      music_command(MusicPause);
    }
    if (playback_over()) {
      music_command(MusicPause);
      tell_end();
      viewer.ended_at = SDL_GetTicks();
    }
  } else if (playback_over() && SDL_GetTicks() - viewer.ended_at >= EndHoldMs) {
    return 0;
  }
  *wait = frame_wait(SDL_GetTicks() - t0, r);
  return 1;
}

int run_replay_viewer(const char* path) {
  char error[2 * ReplayErrorSize];
  const int opened = open_replay_view(path, error, sizeof error);
  if (opened != 0) {
    fprintf(stderr, "%s\n", error);
    return opened;
  }
  read_settings();
  open_video(SDL_OPENGL, "BRAXEL-SDL REPLAY");
  init_media();
  Uint32 wait = 0;
  while (replay_view_pass(&wait))
    SDL_Delay(wait);
  SDL_Quit();
  return 0;
}
