/*
 * Plays the game headless. prepare_simulation builds the game's tables once per process.
 * set_up_game resets the world and starts a game. run_stage runs gameplay ticks between the stage
 * watcher's before and after hooks until the watcher reports an end, the tick limit is reached or,
 * when enabled, the stage goes idle. run_sweep repeats this over stages and bots and prints one
 * report line per run. All of this works through the game's global state: actors, the spawn
 * schedule, difficulty and lives.
 */
#include "sim_run.h"

#include <cstdio>

#include "bots.h"
#include "person_bot.h"
#include "driver/mode.h"
#include "driver/world.h"
#include "objects/actors.h"
#include "objects/game_start.h"
#include "platform/sound.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/shapes.h"
#include "stage/controls.h"
#include "stage/game_state.h"
#include "stage/schedule.h"
#include "stage_watch.h"

void prepare_simulation() {
  build_shape_tables();
  build_sine_tables();
  set_music_enabled(0);
}

// Read quietly (the game's loader tells on standard output how the read
// went, which would mix with the report), then decoded by the game's own
// decoder; a file shorter than the 800 records leaves the timetable in force
// unchanged.
int load_timetable(const char* path) {
  // Static so the ScheduleBytes buffer is not placed on the stack.
  static unsigned char data[ScheduleBytes];
  FILE* file = fopen(path, "rb");
  if (file == nullptr)
    return 0;
  const size_t got = fread(data, 1, sizeof data, file);
  fclose(file);
  // A file that holds fewer bytes returns before decode_schedule, so spawn_schedule stays as it
  // was. Bytes beyond ScheduleBytes are never read.
  if (got != sizeof data)
    return 0;
  decode_schedule(data, spawn_schedule);
  return 1;
}

static int stop_when_idle = 0;

void stop_runs_when_idle(int on) { stop_when_idle = on; }

// True only when every slot is empty and either the schedule is used up or the next spawn is more
// than ticks_left ticks away. The long long cast widens the subtraction.
static int idle_for(int ticks_left) {
  for (const Actor& a : actors)
    if (a.type != 0)
      return 0;
  return spawn_cursor >= ScheduleEntries || static_cast<long long>(next_spawn_tick) - stage_tick > ticks_left;
}

static ControlSource source_of(int bot) {
  switch (bot) {
    case BotHunter: return hunter_controls;
    case BotPerson: return person_controls;
    // BotNever and BotReplay also get never_controls.
    default: return never_controls;  // the demonstration moves by itself
  }
}

void set_up_game(const SimOptions* options) {
  reset_world();
  start_game(options->stage);
  // Assigned after start_game so that the options' value replaces the stage's own.
  if (options->set_difficulty)
    difficulty = options->difficulty;
  lives = options->lives;
  coins = 0;
  hunter_reset();
  person_reset();
  set_control_source(source_of(options->bot));
}

void run_stage(const SimOptions* options, SimReport* report) {
  *report = SimReport{};
  set_up_game(options);

  report->stage = options->stage;
  report->bot = options->bot;
  // Read after set_up_game so it holds either the override or the stage's difficulty.
  report->start_difficulty = difficulty;
  report->start_lives = lives;
  watch_start(report);
  for (int frame = 0; frame < options->max_ticks; frame++) {
    watch_before_tick();
    if (options->bot == BotDemo)
      demo_tick();
    else
      play_tick();
    flush_draw_queue(-1);
    if (watch_after_tick(report))
      break;
    // ticks_left is the number of ticks still allowed after this one. For example, max_ticks 100
    // at frame 0 leaves 99.
    if (stop_when_idle && idle_for(options->max_ticks - frame - 1))
      break;
  }
  watch_finish(report);
}

long long run_sweep(int stage, int bot, const SimOptions* base, FILE* out) {
  long long ticks = 0;
  for (int s = 0; s < ScheduleStages; s++) {
    if (stage >= 0 && s != stage)
      continue;
    // With bot -1 the sweep runs bots 0 to BotKinds-1. A named bot runs alone, which is the only
    // way person or replay runs.
    for (int b = bot >= 0 ? bot : 0; b < (bot >= 0 ? bot + 1 : BotKinds); b++) {
      SimOptions options = *base;
      options.stage = s;
      options.bot = b;
      SimReport report;
      run_stage(&options, &report);
      print_report(out, &report);
      ticks += report.frames;
    }
  }
  return ticks;
}
