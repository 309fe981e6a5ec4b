#include "driver/display.h"

#include <SDL.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
// The page always shows its canvas.
void require_display() {}
void report_video_start_failure() { fprintf(stderr, "Couldn't initialize SDL: %s\n", SDL_GetError()); }
void require_visible_driver() {}
void set_window_class() {}
#else
// Video drivers of SDL 1.2 and of SDL 2 under the compatibility layer that
// draw into memory only.
static const char* const invisible_drivers[] = {"dummy", "offscreen", "evdev"};

static const char* env_or_empty(const char* name) {
  const char* value = getenv(name);
  return value != nullptr ? value : "";
}

// Set when only X can show the game and SDL was told to look nowhere else.
static bool x11_only = false;

void require_display() {
  if (env_or_empty("SDL_VIDEODRIVER")[0] != '\0' || env_or_empty("WAYLAND_DISPLAY")[0] != '\0')
    return;
  if (env_or_empty("DISPLAY")[0] == '\0') {
    fprintf(stderr, "Couldn't initialize SDL: no display to show the game on (DISPLAY is not set)\n");
    exit(1);
  }
  // Without X, SDL would go on to drivers of the console (a text terminal, a
  // frame buffer) or to one that shows nothing.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  x11_only = true;
}

void report_video_start_failure() {
  if (x11_only)
    fprintf(stderr, "Couldn't initialize SDL: no display to show the game on (the display \"%s\" cannot be opened)\n",
            env_or_empty("DISPLAY"));
  else
    fprintf(stderr, "Couldn't initialize SDL: %s\n", SDL_GetError());
}

void require_visible_driver() {
  char name[32] = "";
  if (SDL_VideoDriverName(name, sizeof name) == nullptr)
    return;
  // SDL_VIDEODRIVER may name a list ("x11,offscreen"): a driver named in it
  // was asked for.
  const char* asked = env_or_empty("SDL_VIDEODRIVER");
  for (const char* invisible : invisible_drivers) {
    if (strcasecmp(name, invisible) != 0)
      continue;
    if (strcasestr(asked, invisible) != nullptr)
      return;
    fprintf(stderr,
            "Couldn't initialize SDL: no display to show the game on (SDL fell back to its \"%s\" "
            "driver, which shows nothing)\n",
            name);
    SDL_Quit();
    exit(1);
  }
}

void set_window_class() { setenv("SDL_VIDEO_X11_WMCLASS", "braxel", 0); }
#endif
