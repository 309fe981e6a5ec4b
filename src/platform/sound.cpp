#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>


int music_enabled = 1;

static Mix_Chunk* sound_chunks[SoundSlots];
static int next_sound_id = 0;
static Mix_Music* music = nullptr;

static const int AudioRate = 44100;
static const Uint16 AudioFormat = 0x8010;  // signed 16-bit little-endian
static const int AudioBuffer = 512;

int open_audio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
    printf("SDL_AudioInitError");
  if (Mix_OpenAudio(AudioRate, AudioFormat, 2, AudioBuffer) < 0)
    printf("Mix_OpenAudioError");
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
#ifdef __EMSCRIPTEN__
  // The page's mixer cannot be asked; it plays what it was asked for.
  rate = AudioRate;
  format = AudioFormat;
  channels = 2;
#else
  Mix_QuerySpec(&rate, &format, &channels);
#endif
  printf("Opened audio at %d Hz %d bit %s, %d bytes audio buffer\n", rate, format & 0xFF,
         channels > 1 ? "stereo" : "mono", AudioBuffer);
  return 0;
}

void load_sounds(int first, int last) {
  char path[64];
  for (int n = first; n <= last; n++) {
    snprintf(path, sizeof path, "resources/s%d.aif", n);
    load_sound(path);
  }
}

int load_sound(const char* path) {
  const int id = next_sound_id;
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  Mix_Chunk* chunk = file != nullptr ? Mix_LoadWAV_RW(file, 1) : nullptr;
  // Ids past the table are counted but not kept, so the numbering still holds.
  if (id >= 0 && id < SoundSlots)
    sound_chunks[id] = chunk;
  else if (chunk != nullptr)
    Mix_FreeChunk(chunk);
  if (chunk == nullptr) {
    // SDL's text names a file that cannot be opened; one that opens but does
    // not decode gets its name put in front.
    const char* why = SDL_GetError();
    if (strstr(why, path) != nullptr)
      printf("Mix_LoadWAVError:%d %s\n", id, why);
    else
      printf("Mix_LoadWAVError:%d %s: %s\n", id, path, why);
  }
  next_sound_id++;
  return id;
}

static Mix_Chunk* chunk_of(int id) {
  return id >= 0 && id < SoundSlots ? sound_chunks[id] : nullptr;
}

int play_sound(int id) {
  for (int channel = 0; channel < SoundChannels; channel++) {
    if (Mix_Playing(channel) == 0) {
      Mix_PlayChannelTimed(channel, chunk_of(id), 0, -1);
      return 1;
    }
  }
  return 0;
}

void play_sound_or_cut(int id, int channel) {
  if (play_sound(id) != 0)
    return;
  Mix_HaltChannel(channel);
  Mix_PlayChannelTimed(channel, chunk_of(id), 0, -1);
}

void load_music(const char* path) {
  if (music != nullptr) {
    Mix_FreeMusic(music);
    music = nullptr;
  }
  if (music_enabled == 0)
    return;
  music = Mix_LoadMUS(path);
  if (music == nullptr)
    printf("Mix_LoadMUSError (\"%s\")", path);
}

void music_command(int code) {
  if (music_enabled == 0)
    return;
  switch (code) {
    case MusicPause:
      Mix_PauseMusic();
      break;
    case MusicPlay:
#ifdef __EMSCRIPTEN__
      // The page's mixer fails on a track that did not load, not with -1.
      if (music == nullptr)
        break;
#endif
      if (Mix_PlayingMusic() == 0 && Mix_PlayMusic(music, 1) == -1)
        printf("Mix_PlayMusicError(0x%" PRIxPTR ",1)", reinterpret_cast<uintptr_t>(music));
      break;
    case MusicResume:
      Mix_ResumeMusic();
      break;
    case MusicRewind:
      Mix_RewindMusic();
      break;
    case MusicStop:
      if (music != nullptr) {
        Mix_PauseMusic();
        Mix_FreeMusic(music);
        music = nullptr;
      }
      break;
    default:
      break;
  }
}

void set_music_enabled(int flag) { music_enabled = flag; }

int music_loaded() { return music != nullptr; }
