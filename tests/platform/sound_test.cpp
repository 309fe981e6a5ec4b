// Sound effects and music through SDL_mixer on the dummy driver: the mixer
// opened as asked, effect ids and channels with the cut rule, music off, the
// music commands, a track played once, and a missing track's message.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <sys/stat.h>

#include "capture_stdout.h"
#include "scoped_env.h"
#include "platform/sound.h"
#include "temp_dir.h"

namespace {

void put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; i++)
    s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

// A mono 16-bit tone of the given length, as a WAV file.
std::string tone_wav(int ms, int hz) {
  const int rate = 44100;
  const int samples = rate * ms / 1000;
  std::string s = "RIFF";
  put32(s, 36 + samples * 2);
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);
  put16(s, 1);
  put32(s, rate);
  put32(s, rate * 2);
  put16(s, 2);
  put16(s, 16);
  s += "data";
  put32(s, samples * 2);
  for (int i = 0; i < samples; i++)
    put16(s, static_cast<uint16_t>(((i * hz * 2 / rate) % 2) ? 8000 : -8000));
  return s;
}

}  // namespace

class SoundTest : public TempDirTest {
 protected:
  static void SetUpTestSuite() {
    StdoutCapture out;
    open_audio();
    opened_text = out.finish();
    Mix_AllocateChannels(SoundChannels);
  }
  void TearDown() override {
    Mix_HaltChannel(-1);
    music_command(MusicStop);
    set_music_enabled(1);
    TempDirTest::TearDown();
  }
  static std::string opened_text;
};

std::string SoundTest::opened_text;

TEST_F(SoundTest, OpensTheMixerAsAsked) {
  EXPECT_EQ(opened_text, "Opened audio at 44100 Hz 16 bit stereo, 512 bytes audio buffer\n");
}

// Effect ids follow the file numbers even past a missing file, and the cut
// rule takes over a channel only when all eight are busy.
TEST_F(SoundTest, EffectIdsChannelsAndTheCutRule) {
  mkdir("resources", 0755);
  for (int n = 1000; n <= 1003; n++) {
    if (n == 1002)
      continue;
    const std::string name = "resources/s" + std::to_string(n) + ".aif";
    ASSERT_TRUE(write_file_bytes(name, tone_wav(n == 1000 ? 3000 : 2000, 440 + n - 1000)));
  }
  ASSERT_TRUE(write_file_bytes("resources/s1004.aif", "not a sound at all"));
  StdoutCapture out;
  load_sounds(1000, 1004);
  const std::string text = out.finish();
  // One line for each file that fails, naming it: missing, then undecodable.
  const size_t end = text.find('\n');
  ASSERT_NE(end, std::string::npos) << text;
  const std::string missing = text.substr(0, end + 1), broken = text.substr(end + 1);
  EXPECT_EQ(missing.rfind("Mix_LoadWAVError:2 ", 0), 0u) << text;
  EXPECT_NE(missing.find("resources/s1002.aif"), std::string::npos) << text;
  EXPECT_EQ(broken.rfind("Mix_LoadWAVError:4 resources/s1004.aif", 0), 0u) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
  EXPECT_EQ(text.back(), '\n');

  for (int i = 0; i < SoundChannels; i++)
    EXPECT_EQ(play_sound(0), 1) << "channel " << i;
  EXPECT_EQ(play_sound(1), 0);  // all eight busy: dropped
  Mix_Chunk* first = Mix_GetChunk(0);
  for (int c = 0; c < SoundChannels; c++)
    EXPECT_EQ(Mix_GetChunk(c), first);

  play_sound_or_cut(3, 3);
  EXPECT_NE(Mix_GetChunk(3), first);
  EXPECT_EQ(Mix_GetChunk(2), first);
  EXPECT_EQ(Mix_GetChunk(4), first);
  EXPECT_EQ(Mix_Playing(3), 1);

  Mix_HaltChannel(5);
  EXPECT_EQ(play_sound(1), 1);  // a free channel takes it, nothing is cut
  EXPECT_NE(Mix_GetChunk(5), first);
  EXPECT_NE(Mix_GetChunk(5), Mix_GetChunk(3));
}

TEST_F(SoundTest, MusicOffLoadsAndPlaysNothing) {
  ASSERT_TRUE(write_file_bytes("song.wav", tone_wav(2000, 220)));
  set_music_enabled(0);
  StdoutCapture out;
  load_music("song.wav");
  music_command(MusicPlay);
  EXPECT_EQ(out.finish(), "");
  EXPECT_EQ(music_loaded(), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// Sample frames of sound the mixer has handed to the device (the audio
// thread counts them after mixing).
static std::atomic<long> frames_heard{0};

static void count_frames_heard(void*, Uint8* stream, int len) {
  const Sint16* samples = reinterpret_cast<const Sint16*>(stream);
  long heard = 0;
  for (int i = 0; i + 1 < len / 2; i += 2)
    heard += samples[i] != 0 || samples[i + 1] != 0;
  frames_heard += heard;
}

// A track is played through once, then the music is silent: what reaches the
// device is the track's two seconds, not a second pass, however long the
// audio thread of a loaded machine takes to play them.
TEST_F(SoundTest, ATrackPlaysOnceThenStops) {
  ASSERT_TRUE(write_file_bytes("short.wav", tone_wav(2000, 220)));
  load_music("short.wav");
  frames_heard = 0;
  Mix_SetPostMix(count_frames_heard, nullptr);
  music_command(MusicPlay);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  const Uint32 start = SDL_GetTicks();
  while (Mix_PlayingMusic() && SDL_GetTicks() - start < 30000)
    SDL_Delay(50);
  SDL_Delay(100);  // the last buffer
  Mix_SetPostMix(nullptr, nullptr);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_NEAR(frames_heard.load(), 2 * 44100, 2 * 512);
}

TEST_F(SoundTest, MusicCommandsPlayPauseResumeAndStop) {
  ASSERT_TRUE(write_file_bytes("song.wav", tone_wav(3000, 220)));
  load_music("song.wav");
  ASSERT_EQ(music_loaded(), 1);
  EXPECT_EQ(Mix_PlayingMusic(), 0);  // loading does not start it
  music_command(MusicPlay);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  music_command(MusicPause);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  music_command(MusicResume);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  music_command(MusicRewind);
  music_command(99);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // A new track stops the old one at once.
  load_music("song.wav");
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  music_command(MusicStop);
  EXPECT_EQ(music_loaded(), 0);
}

TEST_F(SoundTest, MissingMusicIsReportedWithoutALineEnd) {
  StdoutCapture out;
  load_music("resources/none.ogg");
  music_command(MusicPlay);
  const std::string text = out.finish();
  // No track: the handle shows as 0x0, with one "0x" as the text reads.
  EXPECT_EQ(text, "Mix_LoadMUSError (\"resources/none.ogg\")Mix_PlayMusicError(0x0,1)");
}

// Without a sound device the game plays on in silence, and its line says
// that nothing was opened. (Defined after SoundTest, whose mixer is done by
// then when the whole program runs in one process.)
TEST(SoundWithoutADevice, TheLineSaysNothingWasOpened) {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::string text;
  {
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    StdoutCapture out;
    open_audio();
    text = out.finish();
  }
  // (Whether the audio subsystem itself refuses to start, or only the
  // mixer's device, depends on the SDL under the game.)
  const std::string line = "Mix_OpenAudioErrorOpened audio at 0 Hz 0 bit mono, 512 bytes audio buffer\n";
  EXPECT_TRUE(text == line || text == "SDL_AudioInitError" + line) << text;
}
