#include "web/page_music.h"

#include <emscripten.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "platform/sound.h"

static const int PathSize = 96;
// The track asked for and not yet arrived ("" for none).
static char awaited[PathSize];
// Whether the game's last word was to play the track.
static int wanted = 0;

int page_music_file(const char* path, char* out, int size) {
  const char* dot = strrchr(path, '.');
  const int midi = dot != nullptr && strcmp(dot, ".mid") == 0;
  const int stem = midi ? static_cast<int>(dot - path) : static_cast<int>(strlen(path));
  if (snprintf(out, size, "%.*s%s", stem, path, midi ? ".ogg" : "") >= size)
    return 0;
  if (access(out, R_OK) == 0) {
    awaited[0] = '\0';
    return 1;
  }
  snprintf(awaited, sizeof awaited, "%s", out);
  EM_ASM({
    if (Module.braxelFetchMusic)
      Module.braxelFetchMusic(UTF8ToString($0));
  }, awaited);
  return 0;
}

void page_music_command(int code) {
  if (code == MusicPlay || code == MusicResume)
    wanted = 1;
  else if (code == MusicPause || code == MusicStop)
    wanted = 0;
  if (code == MusicStop)
    awaited[0] = '\0';
}

// Called by the page when a fetched track has been written to its files.
extern "C" EMSCRIPTEN_KEEPALIVE void page_music_arrived() {
  if (awaited[0] == '\0' || access(awaited, R_OK) != 0)
    return;
  char path[PathSize];
  snprintf(path, sizeof path, "%s", awaited);
  load_music(path);
  if (wanted)
    music_command(MusicPlay);
}
