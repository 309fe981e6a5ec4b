/*
 * For each of count seeds, makes a random timetable, encodes it, optionally writes it out, decodes
 * it into the game's live spawn_schedule and plays a sweep over it, printing a header and report
 * lines.
 */
#include "soak.h"

#include "prefs/file_block.h"
#include "soak_timetable.h"
#include "stage/schedule.h"
#include "stage_data.h"

int run_soak(const SoakOptions* options, FILE* out) {
  // Static to keep these large tables off the stack.
  static ScheduleTable table;
  static unsigned char bytes[ScheduleBytes];
  long long ticks = 0;
  for (int k = 0; k < options->count; k++) {
    const long long seed = options->seed + k;
    if (!make_soak_timetable(static_cast<unsigned long long>(seed), table, stderr)) {
      fprintf(stderr, "braxelsim: the soak's timetable %lld is not well formed\n", seed);
      return 1;
    }
    encode_schedule(table, bytes);
    if (options->data_file != nullptr && !write_whole_file(options->data_file, bytes, ScheduleBytes)) {
      fprintf(stderr, "braxelsim: cannot write the timetable %s\n", options->data_file);
      return 1;
    }
    // Encoding and then decoding sends the table through the game's own decoder, the same path a
    // data file takes.
    decode_schedule(bytes, spawn_schedule);
    fprintf(out, "# timetable: soak %lld\n", seed);
    print_report_head(out);
    ticks += run_sweep(options->stage, options->bot, options->base, out);
    // Flushed after each timetable so the reports so far reach out even if a later run hangs or
    // aborts.
    fflush(out);
  }
  fprintf(out, "# soak: %d timetables from seed %lld, %lld ticks\n", options->count, options->seed, ticks);
  return 0;
}
