// The two game programs differ only in the video flags chosen here.
#include <SDL.h>

#include "driver/entry.h"

#ifndef BRAXEL_FULLSCREEN
#define BRAXEL_FULLSCREEN 0
#endif

int main(int argc, char* argv[]) {
  (void)argc;
  (void)argv;
  const Uint32 flags = BRAXEL_FULLSCREEN ? (SDL_OPENGL | SDL_FULLSCREEN) : SDL_OPENGL;
  return run_game(flags);
}
