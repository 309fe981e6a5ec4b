#include "sim_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "bots.h"
#include "driver/mode.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/shapes.h"
#include "stage/controls.h"
#include "stage/game_start.h"
#include "stage/game_state.h"
#include "stage/schedule.h"
#include "stage_watch.h"

void prepare_simulation() {
  build_shape_tables();
  build_sine_tables();
  set_music_enabled(0);
}

// The game's loader reads a fixed path under the working folder: give it a
// folder of our own whose resources/stgseq.data is the file asked for.
int load_timetable(const char* path) {
  char full[PATH_MAX];
  char here[PATH_MAX];
  if (realpath(path, full) == nullptr || getcwd(here, sizeof here) == nullptr)
    return 0;
  char folder[] = "/tmp/braxelsim.XXXXXX";
  if (mkdtemp(folder) == nullptr)
    return 0;
  char resources[PATH_MAX];
  char link_path[PATH_MAX + 16];
  snprintf(resources, sizeof resources, "%s/resources", folder);
  snprintf(link_path, sizeof link_path, "%s/stgseq.data", resources);
  int loaded = 0;
  if (mkdir(resources, 0700) == 0 && symlink(full, link_path) == 0 && chdir(folder) == 0) {
    loaded = load_stage_schedule() ? 1 : 0;
    if (chdir(here) != 0)
      perror(here);
  }
  unlink(link_path);
  rmdir(resources);
  rmdir(folder);
  return loaded;
}

static ControlSource source_of(int bot) {
  switch (bot) {
    case BotHunter: return hunter_controls;
    default: return never_controls;  // the demonstration moves by itself
  }
}

void run_stage(const SimOptions* options, SimReport* report) {
  *report = SimReport{};
  reset_random();
  start_game(options->stage);
  if (options->set_difficulty)
    difficulty = options->difficulty;
  lives = options->lives;
  coins = 0;
  hunter_reset();
  set_control_source(source_of(options->bot));

  report->stage = options->stage;
  report->bot = options->bot;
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
  }
  watch_finish(report);
  set_control_source(0);
}
