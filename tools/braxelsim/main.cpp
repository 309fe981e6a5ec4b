// braxelsim: plays stages of the game without a window, tick by tick, with a
// bot at the controls, and prints one report line per stage and bot.
//
//   braxelsim [--stage N|all] [--bot never|hunter|demo|all] [--difficulty D]
//             [--lives N] [--max-ticks T] [--schedule FILE|builtin] [--events]
//             [--record FILE | --replay FILE] [--skill novice|average|expert] [--seed N]
//   braxelsim --curve [--runs N] [--continues N] [--picture FILE] [--difficulty D]
//             [--max-ticks T] [--schedule FILE|builtin]
//   braxelsim --soak SEED [--soak-count N] [--soak-data FILE] [--stage N|all]
//             [--bot ...|all] [--difficulty D] [--lives N] [--max-ticks T]
//   braxelsim --help
//
// --record plays one whole game (from --stage, 0 by default, with the never
// or hunter bot) and writes its replay; --replay plays a replay file again
// and compares (sim_replay.h). --bot person plays as a person would, at
// the skill and with the seed given (person_bot.h); --curve plays whole games
// with it at each skill and prints the difficulty curve and draws it (curve.h).
// Without --schedule the timetable is read as the game reads it, from
// resources/stgseq.data under the working folder. Every run starts from a
// world reset to its start, so every line is what a run of that stage alone
// prints. --events adds a line starting with '#' for each
// life lost (with the types that touched the player), boss met or gone,
// spawn refused and stage end, ahead of the run's report line. --soak plays
// random well-formed timetables made from the seed instead (soak.h).
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "curve.h"
#include "curve_chart.h"
#include "person_bot.h"
#include "sim_replay.h"
#include "sim_report.h"
#include "sim_run.h"
#include "soak.h"
#include "stage_watch.h"
#include "stage/schedule.h"

namespace {

const int AllRuns = -1;
const int DefaultLives = 999;
const int DefaultMaxTicks = 40000;
const int DefaultCurveRuns = 20;
const int DefaultContinues = 3;
const int DefaultCurveTicks = 400000;  // a whole game, every boss let go

struct CommandLine {
  int stage = AllRuns;
  int bot = AllRuns;
  int set_difficulty = 0;
  double difficulty = 0;
  int lives = DefaultLives;
  int max_ticks = DefaultMaxTicks;
  const char* schedule = nullptr;
  int events = 0;
  int soak_seed = -1;
  int soak_count = 1;
  const char* soak_data = nullptr;
  const char* record = nullptr;
  const char* replay = nullptr;
  int skill = SkillAverage;
  int seed = 1;
  int curve = 0;
  int runs = DefaultCurveRuns;
  int continues = DefaultContinues;
  int set_max_ticks = 0;
  const char* picture = "difficulty.png";
};

void usage(FILE* out) {
  fprintf(out,
          "usage: braxelsim [--stage N|all] [--bot never|hunter|demo|all] [--difficulty D]\n"
          "                 [--lives N] [--max-ticks T] [--schedule FILE|builtin] [--events]\n"
          "                 [--record FILE (with --bot never|hunter|person) | --replay FILE]\n"
          "                 [--skill novice|average|expert] [--seed N] (for --bot person)\n"
          "       braxelsim --curve [--runs N] [--continues N] [--picture FILE] [--difficulty D]\n"
          "                 [--max-ticks T] [--schedule FILE|builtin]\n"
          "       braxelsim --soak SEED [--soak-count N] [--soak-data FILE] [--stage ...] [--bot ...]\n"
          "                 [--difficulty D] [--lives N] [--max-ticks T]\n");
}

int whole_number(const char* text, int lo, int hi, int* out) {
  char* end = nullptr;
  const long v = strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < lo || v > hi)
    return 0;
  *out = static_cast<int>(v);
  return 1;
}

int parse(int argc, char** argv, CommandLine* cl) {
  for (int i = 1; i < argc; i++) {
    const char* opt = argv[i];
    if (strcmp(opt, "--events") == 0) {
      cl->events = 1;
      continue;
    }
    if (strcmp(opt, "--curve") == 0) {
      cl->curve = 1;
      continue;
    }
    if (i + 1 >= argc)
      return 0;
    const char* value = argv[++i];
    if (strcmp(opt, "--stage") == 0) {
      if (strcmp(value, "all") != 0 && !whole_number(value, 0, 7, &cl->stage))
        return 0;
    } else if (strcmp(opt, "--bot") == 0) {
      if (strcmp(value, "all") != 0 && (cl->bot = bot_from_name(value)) < 0)
        return 0;
    } else if (strcmp(opt, "--difficulty") == 0) {
      char* end = nullptr;
      cl->difficulty = strtod(value, &end);
      if (end == value || *end != '\0' || !(cl->difficulty >= 0 && cl->difficulty <= 1000))
        return 0;
      cl->set_difficulty = 1;
    } else if (strcmp(opt, "--lives") == 0) {
      if (!whole_number(value, 1, 999, &cl->lives))
        return 0;
    } else if (strcmp(opt, "--max-ticks") == 0) {
      if (!whole_number(value, 1, 10000000, &cl->max_ticks))
        return 0;
      cl->set_max_ticks = 1;
    } else if (strcmp(opt, "--skill") == 0) {
      if ((cl->skill = skill_from_name(value)) < 0)
        return 0;
    } else if (strcmp(opt, "--seed") == 0) {
      if (!whole_number(value, 0, INT_MAX, &cl->seed))
        return 0;
    } else if (strcmp(opt, "--runs") == 0) {
      if (!whole_number(value, 1, MaxCurveRuns, &cl->runs))
        return 0;
    } else if (strcmp(opt, "--continues") == 0) {
      if (!whole_number(value, 0, 9, &cl->continues))
        return 0;
    } else if (strcmp(opt, "--picture") == 0) {
      cl->picture = value;
    } else if (strcmp(opt, "--schedule") == 0) {
      cl->schedule = value;
    } else if (strcmp(opt, "--soak") == 0) {
      if (!whole_number(value, 0, INT_MAX, &cl->soak_seed))
        return 0;
    } else if (strcmp(opt, "--soak-count") == 0) {
      if (!whole_number(value, 1, 1000000, &cl->soak_count))
        return 0;
    } else if (strcmp(opt, "--soak-data") == 0) {
      cl->soak_data = value;
    } else if (strcmp(opt, "--record") == 0) {
      cl->record = value;
    } else if (strcmp(opt, "--replay") == 0) {
      cl->replay = value;
    } else {
      return 0;
    }
  }
  if (cl->soak_seed >= 0 && (cl->record != nullptr || cl->replay != nullptr || cl->curve))
    return 0;
  if (cl->curve && (cl->record != nullptr || cl->replay != nullptr))
    return 0;
  return !(cl->record != nullptr && (cl->replay != nullptr || !can_record(cl->bot)));
}

// Flushes standard output; 0 when anything written to it was lost.
int output_kept() {
  errno = 0;
  return fflush(stdout) == 0 && !ferror(stdout);
}

void report_lost_output(int err) {
  fprintf(stderr, "braxelsim: cannot write standard output%s%s\n", err ? ": " : "", err ? strerror(err) : "");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && strcmp(argv[1], "--help") == 0) {
    usage(stdout);
    return 0;
  }
  CommandLine cl;
  if (!parse(argc, argv, &cl)) {
    usage(stderr);
    return 2;
  }
  prepare_simulation();
  person_configure(cl.skill, static_cast<unsigned>(cl.seed));
  const SimOptions options = {0, 0, cl.set_difficulty, cl.difficulty, cl.lives, cl.max_ticks};
  if (cl.soak_seed >= 0) {
    const SoakOptions soak = {cl.soak_seed, cl.soak_count, cl.stage, cl.bot, &options, cl.soak_data};
    if (run_soak(&soak, stdout) != 0)
      return 1;
    return output_kept() ? 0 : (report_lost_output(errno), 1);
  }
  if (cl.replay != nullptr && !read_replay_file(cl.replay))
    return 2;
  const char* source = "built-in";
  if (cl.schedule == nullptr) {
    if (load_stage_schedule())
      source = "resources/stgseq.data";
  } else if (strcmp(cl.schedule, "builtin") == 0) {
    use_builtin_schedule();
  } else {
    if (!load_timetable(cl.schedule)) {
      fprintf(stderr, "braxelsim: cannot read the timetable %s\n", cl.schedule);
      return 2;
    }
    source = cl.schedule;
  }
  if (cl.replay != nullptr && !ready_to_replay(cl.replay))
    return 2;
  printf("# timetable: %s\n", source);
  if (cl.events)
    watch_events(stdout);
  if (!cl.curve)
    print_report_head(stdout);
  int code = 0;
  if (cl.curve) {
    const CurveOptions curve_options = {cl.runs, cl.continues, cl.set_difficulty, cl.difficulty,
                                        cl.set_max_ticks ? cl.max_ticks : DefaultCurveTicks};
    static Curve curve;
    measure_curve(&curve_options, &curve);
    print_curve(stdout, &curve_options, &curve);
    if (!draw_curve_chart(&curve, cl.picture)) {
      fprintf(stderr, "braxelsim: cannot write the picture %s\n", cl.picture);
      code = 1;
    }
  } else if (cl.replay != nullptr) {
    code = replay_game(stdout);
  } else if (cl.record != nullptr) {
    const SimOptions recording = {cl.stage == AllRuns ? 0 : cl.stage, cl.bot, cl.set_difficulty,
                                  cl.difficulty, cl.lives, cl.max_ticks};
    code = record_game(&recording, cl.record, stdout);
  } else {
    run_sweep(cl.stage, cl.bot, &options, stdout);
  }
  if (!output_kept()) {
    report_lost_output(errno);
    return 1;
  }
  return code;
}
