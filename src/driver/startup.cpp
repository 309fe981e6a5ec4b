#include "driver/startup.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>

#include "driver/mode.h"
#include "driver/replay_saves.h"
#include "frontend/attract.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "prefs/file_block.h"
#include "prefs/prefs.h"
#include "render/texture.h"
#include "stage/game_start.h"
#include "stage/game_state.h"
#include "stage/schedule.h"

// Shape detail factor for object resolutions 1..4.
static const int detail_of_resolution[4] = {1, 2, 4, 8};

int shape_detail_for(int object_resolution) {
  if (object_resolution < 1 || object_resolution > 4)
    object_resolution = DefaultObjectResolution;
  return detail_of_resolution[object_resolution - 1];
}

int valid_frame_skip(int setting) {
  return setting >= 1 && setting <= 7 ? setting : DefaultFrameSkip;
}

// A new record: zeros, the default keys and options.
static void fill_defaults(Prefs* p) {
  set_default_keys(p);
  apply_keys(p);
  set_default_options(p);
}

// A file too short for the record, or one that could not be read, is kept
// aside under another name so that the player's data is never overwritten.
static void keep_damaged_file() {
  char aside[64];
  if (keep_file_aside(PrefsFileName, aside, sizeof aside))
    printf("%s is damaged; kept as %s, starting with a new one.\n", PrefsFileName, aside);
}

static void load_prefs() {
  unsigned char* data = load_file(PrefsFileName);
  if (data != nullptr && file_path(data)[0] != '\0' && file_length(data) >= PrefsSize) {
    prefs_record = reinterpret_cast<Prefs*>(data);
    apply_keys(prefs_record);
    coins = prefs_record->check_word == check_word_of(prefs_record) ? prefs_record->coin_count : 0;
    return;
  }
  if (data != nullptr) {
    free_file(data);
    keep_damaged_file();
  }
  data = create_file(PrefsSize, PrefsFileName);
  if (data == nullptr) {
    printf("%s cannot be created here; playing with the default settings in memory.\n", PrefsFileName);
    data = memory_block(PrefsSize);
    if (data == nullptr) {
      fprintf(stderr, "Out of memory\n");
      exit(1);
    }
  }
  prefs_record = reinterpret_cast<Prefs*>(data);
  fill_defaults(prefs_record);
  coins = 1;
  save_file(data);
}

void start_up() {
  set_demo_tick(demo_tick);
  open_joystick();
  load_prefs();
  init_graphics();
}

void init_sound() {
  open_audio();
  Mix_AllocateChannels(SoundChannels);
  load_sounds(1000, 1030);
}

void set_gl_rest_state() {
  glShadeModel(GL_SMOOTH);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glViewport(0, 0, 640, 480);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(90.0, 1.3333333333333333, 1.0, 10000.0);
  glMatrixMode(GL_MODELVIEW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void show_load_progress(double grey) {
  const GLfloat g = static_cast<GLfloat>(grey);
  glClearColor(g, g, g, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapBuffers();
}

void init_graphics() {
  init_media();
  load_stage_schedule();
  start_game(0);
}

void init_media() {
  init_sound();
  set_gl_rest_state();
  show_load_progress(0.9);
  load_textures(show_load_progress);
  glClearColor(0.01f, 0.02f, 0.1f, 0.0f);
  apply_options();
}

void apply_options() {
  set_music_enabled(prefs_record->music_on);
  set_shape_detail(shape_detail_for(prefs_record->object_resolution));
  frame_skip = valid_frame_skip(prefs_record->frame_skip);
}

void shut_down() {
  save_game_under_way();
  prefs_record->coin_count = coins;
  prefs_record->check_word = check_word_of(prefs_record);
  save_file(reinterpret_cast<unsigned char*>(prefs_record));
}
