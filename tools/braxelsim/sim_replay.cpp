/*
 * Whole games across stages, recorded and replayed. A replay goes in three calls:
 * read_replay_file, then ready_to_replay once the timetable is in force, then replay_game. Both
 * recording and replay run play_stages, which calls play_watched_stage once per stage and prints
 * each stage's report. One tick counter runs through all the stages, so max_ticks bounds the whole
 * game.
 */
#include "sim_replay.h"

#include <cerrno>
#include <cstring>

#include "sim_report.h"
#include "driver/game_mode.h"
#include "driver/mode.h"
#include "viewer/play.h"
#include "replay/record.h"
#include "driver/world.h"
#include "render/draw_queue.h"
#include "stage/game_state.h"
#include "stage_watch.h"

namespace {

// One tick of a recorded game, and of a replayed one: Play or GameOver.
int recorded_tick() {
  note_play_tick();
  return play_tick_unpaused();
}

// Recording has no end signal of its own: only a stage change, a game over or the tick limit stops
// it.
int never_over() { return 0; }

// Plays with tick until the game is over, it reports the end (over), or
// max_ticks have run; a report line for each stage on the way.
void play_stages(int bot, int (*tick)(), int (*over)(), int max_ticks, FILE* out) {
  // Counted across stages: play_watched_stage keeps adding to it, so the limit is not renewed with
  // each stage.
  int ticks = 0;
  for (;;) {
    SimReport report;
    const int changed = play_watched_stage(bot, tick, over, max_ticks, &ticks, &report);
    print_report(out, &report);
    // A stage that ended without a change ran out of ticks or was stopped by over(); stage_tick of
    // -1 is taken here as game over.
    if (!changed || stage_tick == -1)
      return;
  }
}

}  // namespace

int play_watched_stage(int bot, int (*tick)(), int (*over)(), int max_ticks, int* ticks,
                       SimReport* report) {
  *report = SimReport{};
  report->stage = stage;
  report->bot = bot;
  report->start_difficulty = difficulty;
  report->start_lives = lives;
  watch_start(report);
  int changed = 0;
  // over() is asked before each tick, so a playback that is already over plays no further tick.
  while (!changed && *ticks < max_ticks && !(over != nullptr && over())) {
    watch_before_tick();
    tick();
    flush_draw_queue(-1);
    ++*ticks;
    changed = watch_after_tick(report);
  }
  watch_finish(report);
  return changed;
}

int can_record(int bot) { return bot == BotNever || bot == BotHunter || bot == BotPerson; }

int record_game(const SimOptions* options, const char* path, FILE* out) {
  set_up_game(options);
  arm_recording();
  play_stages(options->bot, recorded_tick, never_over, options->max_ticks, out);
  // The ending recorded follows how the loop stopped: game over, or the tick limit.
  finish_recording(stage_tick == -1 ? EndedGameOver : EndedTickLimit);
  if (!save_recording(path)) {
    fprintf(stderr, "braxelsim: %s cannot be written: %s\n", path, strerror(errno));
    return 2;
  }
  return 0;
}

int read_replay_file(const char* path) {
  char error[ReplayErrorSize];
  if (load_replay(path, error, sizeof error))
    return 1;
  fprintf(stderr, "braxelsim: %s %s\n", path, error);
  return 0;
}

int ready_to_replay(const char* path) {
  // Checked before reset_world, so a mismatch leaves the world untouched.
  if (!timetable_matches()) {
    fprintf(stderr, "braxelsim: %s was recorded on another timetable than the one in force\n",
            path);
    return 0;
  }
  reset_world();
  char error[ReplayErrorSize];
  if (begin_playback(error, sizeof error)) {
    char line[ReplayErrorSize];
    describe_replay(loaded_header(), line, sizeof line);
    printf("# replay %s\n", line);
    return 1;
  }
  fprintf(stderr, "braxelsim: %s %s\n", path, error);
  return 0;
}

int replay_game(FILE* out) {
  const ReplayHeader* h = loaded_header();
  play_stages(BotReplay, playback_tick, playback_over, h->ticks, out);
  // A game recorded to its game over must end in its last tick, not before.
  const int ended_alike = (stage_tick == -1) == (h->ending == EndedGameOver);
  const int same = score == h->final_score && stage == h->final_stage &&
                   ticks_played() == h->ticks && ended_alike;
  fprintf(out,
          "# replay: recorded score %d at stage %d in %d ticks (%s); replayed score %d at stage %d "
          "in %d ticks%s: %s\n",
          h->final_score, h->final_stage, h->ticks, replay_ending_name(h->ending), score, stage,
          ticks_played(), stage_tick == -1 ? " (game over)" : "", same ? "match" : "DIFFER");
  return same ? 0 : 1;
}
