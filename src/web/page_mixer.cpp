// What the page's SDL_mixer lacks.
#include <SDL_mixer.h>

// No rewind in the page's mixer: a track asked to start again plays on.
extern "C" void Mix_RewindMusic(void) {}
