// stgseq.data as the game plays it: any bytes as one stage's records,
// decoded by the game's own decoder and played by the simulator without
// OpenGL for 2000 ticks, or until nothing is left to happen. The first byte
// picks the stage (its low three bits) and the player (the other five: the
// hunter for 31, the demonstration for 12 to 30, else the bot that never
// moves; the hunter's planning costs many times a tick of the game, so it
// plays a thirty-second), the second the difficulty (a tenth of it); the
// rest are the stage's records, big-endian, the last one filled up with
// zeros.
// The other stages are zeros. The report and the event lines are written,
// to nowhere.
#include <cstdio>
#include <cstring>

#include "fuzz_support.h"
#include "sim_report.h"
#include "sim_run.h"
#include "stage/schedule.h"
#include "stage_watch.h"

namespace {

const int PlayTicks = 2000;
const size_t HeaderBytes = 2;
FILE* nowhere = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepare_simulation();
  stop_runs_when_idle(1);
  nowhere = fopen("/dev/null", "w");
  watch_events(nowhere);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < HeaderBytes)
    return 0;
  static unsigned char file[ScheduleBytes];
  memset(file, 0, sizeof file);
  const int stage = data[0] & 7;
  const int player = data[0] >> 3;
  const int bot = player == 31 ? BotHunter : player >= 12 ? BotDemo : BotNever;
  size_t records = size - HeaderBytes;
  const size_t stage_bytes = ScheduleEntries * SpawnEntryBytes;
  if (records > stage_bytes)
    records = stage_bytes;
  memcpy(file + stage * stage_bytes, data + HeaderBytes, records);
  decode_schedule(file, spawn_schedule);

  SimOptions options = {stage, bot, 1, data[1] / 10.0, 999, PlayTicks};
  SimReport report;
  run_stage(&options, &report);
  print_report(nowhere, &report);
  FUZZ_CHECK(report.frames >= 1 && report.frames <= PlayTicks);
  return 0;
}
