// Every effect and every track of the music table loads and plays through
// SDL_mixer opened as the game opens it, under SDL's dummy audio driver; what
// the mixer hands to the device is captured after mixing.
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio_files.h"
#include "platform/sound.h"

namespace {

// Sum of squares of what the mixer produced since the last reset.
double mixed_energy = 0.0;
long mixed_samples = 0;

// The first samples of the first block that was not silent since the last reset.
const int kOnsetSamples = 32;
Sint16 onset[kOnsetSamples];
bool onset_seen = false;

void capture(void*, Uint8* stream, int len) {
  const Sint16* s = reinterpret_cast<const Sint16*>(stream);
  bool silent = true;
  for (int i = 0; i < len / 2; ++i) {
    mixed_energy += (double)s[i] * s[i];
    if (s[i] != 0) silent = false;
  }
  mixed_samples += len / 2;
  if (!silent && !onset_seen && len / 2 >= kOnsetSamples) {
    for (int i = 0; i < kOnsetSamples; ++i) onset[i] = s[i];
    onset_seen = true;
  }
}

void reset_capture() {
  SDL_LockAudio();
  mixed_energy = 0.0;
  mixed_samples = 0;
  onset_seen = false;
  SDL_UnlockAudio();
}

// RMS of the captured output, dBFS, after at least `ms` of playing.
double captured_db(int ms) {
  SDL_Delay(ms);
  SDL_LockAudio();
  double energy = mixed_energy;
  long n = mixed_samples;
  SDL_UnlockAudio();
  if (n == 0) return -999.0;
  return 10.0 * std::log10(std::max(energy / n, 1e-9) / (32768.0 * 32768.0));
}

class Mixer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 512), 0) << Mix_GetError();
    Mix_AllocateChannels(8);
    Mix_SetPostMix(capture, nullptr);
  }
  static void TearDownTestSuite() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_Quit();
  }
};

std::string resource(const std::string& name) { return std::string(BRAXEL_BUILD_DIR) + "/resources/" + name; }

TEST_F(Mixer, EveryEffectLoadsWholeAndIsHeardWhenPlayed) {
  for (int id = 0; id < 31; ++id) {
    char name[32];
    std::snprintf(name, sizeof name, "s%d.aif", 1000 + id);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(resource(name).c_str(), "rb"), 1);
    ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
    // converted to the device format: 4 bytes a frame, as many frames as the file
    AiffFile a = read_aiff(resource(name));
    EXPECT_NEAR((double)chunk->alen / 4, (double)a.frames, 1.0) << name;
    reset_capture();
    ASSERT_EQ(Mix_PlayChannelTimed(0, chunk, 0, -1), 0) << name;
    EXPECT_GT(captured_db(60), -45.0) << name << " plays silently";
    Mix_HaltChannel(0);
    Mix_FreeChunk(chunk);
  }
}

TEST_F(Mixer, EveryTrackOfTheMusicTableLoadsAndPlays) {
  for (int i = 1; i < MusicTracks; ++i) {
    Mix_Music* music = Mix_LoadMUS(resource(music_names[i]).c_str());
    ASSERT_NE(music, nullptr) << music_names[i] << ": " << Mix_GetError();
    ASSERT_EQ(Mix_PlayMusic(music, 1), 0) << music_names[i] << ": " << Mix_GetError();
    reset_capture();
    EXPECT_GT(captured_db(400), -40.0) << music_names[i] << " plays silently";
    EXPECT_EQ(Mix_PlayingMusic(), 1) << music_names[i];
    Mix_HaltMusic();
    Mix_FreeMusic(music);
  }
}

TEST_F(Mixer, RenderedTracksStartWithoutAClick) {
  // The mixer starts a track at the beginning of a block: the first samples
  // it hands over must rise from silence, not jump.
  for (int i = 1; i < MusicTracks; ++i) {
    std::string name = music_names[i];
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".mid") == 0) continue;
    Mix_Music* music = Mix_LoadMUS(resource(name).c_str());
    ASSERT_NE(music, nullptr) << name;
    reset_capture();
    ASSERT_EQ(Mix_PlayMusic(music, 1), 0) << name;
    SDL_Delay(150);
    SDL_LockAudio();
    bool seen = onset_seen;
    int first = 0;
    for (int k = 0; k < 8; ++k) first = std::max(first, std::abs((int)onset[k]));
    SDL_UnlockAudio();
    EXPECT_TRUE(seen) << name;
    EXPECT_LT(first, 1000) << name << " starts with a jump";
    Mix_HaltMusic();
    Mix_FreeMusic(music);
  }
}

}  // namespace
