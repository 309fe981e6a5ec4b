// libFuzzer target: the replay file reader, then the start of a playback and
// its first ticks for a file it accepts. The checksum is made right first,
// so that the fuzzer gets past it to the checks behind it. Seeds in
// fuzz/corpus/replay/ are games braxelsim recorded (--record) on the built-in
// timetable; they play as long as the layout of the globals a replay
// carries and the gameplay version are this build's.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "replay/file.h"
#include "viewer/play.h"
#include "platform/sound.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/shapes.h"

namespace {

const int TicksPlayed = 64;
unsigned char bytes[MaxReplayFileBytes];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  build_shape_tables();
  build_sine_tables();
  set_music_enabled(0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > sizeof bytes)
    return 0;
  memcpy(bytes, data, size);
  const long length = static_cast<long>(size);
  if (length > ReplayChecksumBytes) {
    const uint32_t sum = replay_checksum(bytes, length - ReplayChecksumBytes);
    for (int i = 0; i < ReplayChecksumBytes; i++)
      bytes[length - ReplayChecksumBytes + i] = static_cast<unsigned char>(sum >> (8 * i));
  }
  char error[ReplayErrorSize];
  if (!use_replay_bytes(bytes, length, error, sizeof error) || !begin_playback(error, sizeof error))
    return 0;
  for (int t = 0; t < TicksPlayed && !playback_over(); t++) {
    playback_tick();
    flush_draw_queue(-1);
  }
  return 0;
}
