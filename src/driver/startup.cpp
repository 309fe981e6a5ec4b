/*
 * Start-up runs in a fixed order: the demonstration tick is wired, the joystick opened and the
 * preferences record loaded, then init_graphics runs init_media (audio, OpenGL state, textures,
 * options), loads the timetable and starts a game at stage 0. The options are applied only after
 * load_prefs, since apply_options reads prefs_record.
 */
#include "driver/startup.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include "driver/mode.h"
#include "driver/prefs_start.h"
#include "driver/present.h"
#include "replay/saves.h"
#include "frontend/attract.h"
#include "objects/game_start.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "prefs/file_block.h"
#include "prefs/prefs.h"
#include "render/texture.h"
#include "stage/game_state.h"
#include "stage/schedule.h"

// Shape detail factor for object resolutions 1..4.
static const int detail_of_resolution[4] = {1, 2, 4, 8};

int shape_detail_for(int object_resolution) {
  // Out-of-range resolutions take the default; a resolution of 3 reads detail_of_resolution[2],
  // giving detail 4.
  if (object_resolution < 1 || object_resolution > 4)
    object_resolution = DefaultObjectResolution;
  return detail_of_resolution[object_resolution - 1];
}

int valid_frame_skip(int setting) {
  // A frame-skip setting of 0 or 8 becomes DefaultFrameSkip; settings 1..7 pass through unchanged.
  return setting >= 1 && setting <= 7 ? setting : DefaultFrameSkip;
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
  // The aspect 640/480 matches the viewport set above.
  gluPerspective(90.0, 1.3333333333333333, 1.0, 10000.0);
  glMatrixMode(GL_MODELVIEW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void show_load_progress(double grey) {
  const GLfloat g = static_cast<GLfloat>(grey);
  glClearColor(g, g, g, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  present_frame();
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
  // Set after loading, because each show_load_progress call overwrites the clear colour.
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
  save_prefs();
}
