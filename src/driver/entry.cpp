#include "driver/entry.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "driver/capture.h"
#include "driver/display.h"
#include "driver/game_mode.h"
#include "driver/mode.h"
#include "driver/present.h"
#include "replay/saves.h"
#include "driver/startup.h"
#ifdef __EMSCRIPTEN__
#include "platform/input.h"
#include "web/page_loop.h"
#endif

static volatile sig_atomic_t quit_signal = 0;

// SIGINT, SIGTERM and SIGHUP (the terminal it was started from closed) end
// the game like the window's close, so it still saves.
static void on_quit_signal(int) { quit_signal = 1; }

static void load_icon() {
  SDL_Surface* icon = SDL_LoadBMP_RW(SDL_RWFromFile("resources/icon.bmp", "rb"), 1);
  if (icon != nullptr)
    SDL_WM_SetIcon(icon, nullptr);
}

void request_gl_attributes(int bpp) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
#ifdef __EMSCRIPTEN__
  // The page's GL gives a depth buffer only when 24 bits are asked for.
  (void)bpp;
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
#else
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bpp);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

int open_gl_window() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_Init(SDL_INIT_VIDEO) < 0)
    return -1;
  const int bpp = SDL_GetVideoInfo()->vfmt->BitsPerPixel;
  request_gl_attributes(bpp);
  return SDL_SetVideoMode(640, 480, bpp, SDL_OPENGL) == nullptr ? -1 : 0;
}

Uint32 frame_wait(Uint32 elapsed, int result) {
  Uint32 wait = FramePeriodMs - elapsed;
  if (wait > FramePeriodMs || (result & FrameSkipped) != 0)
    wait = 0;
  return wait;
}

void open_video(Uint32 video_flags, const char* caption) {
  read_capture_request();
  require_display();
  set_window_class();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    report_video_start_failure();
    exit(1);
  }
  require_visible_driver();
  const SDL_VideoInfo* info = SDL_GetVideoInfo();
  const int bpp = info->vfmt->BitsPerPixel;
  request_gl_attributes(bpp);
  SDL_WM_SetCaption(caption, "BRAXEL");
  load_icon();
  // Full screen takes the screen as it is, and the picture is scaled into it
  // (driver/present.h); a screen whose size SDL cannot tell gets 640x480.
  int width = PictureWidth;
  int height = PictureHeight;
  if ((video_flags & SDL_FULLSCREEN) != 0 && info->current_w >= PictureWidth &&
      info->current_h >= PictureHeight) {
    width = info->current_w;
    height = info->current_h;
  }
  SDL_Surface* screen = SDL_SetVideoMode(width, height, bpp, video_flags);
  if (screen == nullptr && width != PictureWidth)
    screen = SDL_SetVideoMode(PictureWidth, PictureHeight, bpp, video_flags);
  if (screen == nullptr) {
    fprintf(stderr, "Couldn't set 640x480x%d video mode: %s\n", bpp, SDL_GetError());
    SDL_Quit();
    exit(2);
  }
  set_screen_size(screen->w, screen->h);
}

int loop_pass(Uint32* wait) {
  bool quit = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT)
      quit = true;
#ifdef __EMSCRIPTEN__
    // The page's SDL has no event filter to note short taps: the presses
    // are noted here, before the pass reads the keys.
    if (event.type == SDL_KEYDOWN)
      note_key_press(event.key.keysym.sym);
#endif
  }
  if (quit_signal)
    quit = true;
  const Uint32 t0 = SDL_GetTicks();
  const int r = mode_step(0);
  *wait = frame_wait(SDL_GetTicks() - t0, r);
  return (r & ModeMask) != Quit && !quit;
}

int run_game(Uint32 video_flags) {
  open_video(video_flags, "BRAXEL-SDL");
  signal(SIGINT, on_quit_signal);
  signal(SIGTERM, on_quit_signal);
  signal(SIGHUP, on_quit_signal);

  start_up();
  record_player_games();
  mode_step(AttractReset);
#ifdef __EMSCRIPTEN__
  run_page_loop();
#endif
  Uint32 wait = 0;
  while (loop_pass(&wait))
    SDL_Delay(wait);

  shut_down();
  SDL_Quit();
  return 0;
}
