/*
 * Plays whole games for each person skill and seed and reduces them to per-stage figures.
 * measure_curve calls play_curve_game once per skill and run. Each game sets up the simulator,
 * then calls play_watched_stage once per stage with counting_tick as its tick, writing one
 * StageOutcome per stage into the outcomes table. gather reads one stage's column of that table
 * across the runs into counts and quartiles, and print_curve formats the finished Curve. The
 * prompt counter is shared with counting_tick and is zeroed at the start of each game.
 */
#include "curve.h"

#include <algorithm>

#include "driver/mode.h"
#include "sim_replay.h"
#include "sim_run.h"
#include "stage/game_state.h"
#include "stage/player.h"

namespace {

// Indexed by skill, run and stage. options->runs must not exceed MaxCurveRuns, because every run
// of a skill is kept here until gather reads it.
StageOutcome outcomes[PersonSkills][MaxCurveRuns][ScheduleStages];
int prompts = 0;  // continue prompts in this game, each answered "Yes" while a coin is left

// The play tick, counting the continue prompts it opens.
int counting_tick() {
  // Only the tick on which the phase turns into ContinuePrompt counts, so a prompt that lasts many
  // ticks adds one.
  const int was_prompting = player_phase == ContinuePrompt;
  const int mode = play_tick();
  prompts += player_phase == ContinuePrompt && !was_prompting;
  return mode;
}

// The q-quantile of n sorted values, between neighbours.
double quantile(const double* sorted, int n, double q) {
  if (n == 0)
    return 0;
  // For n = 4 and q = 0.25, at is 0.75, so the result is sorted[0] plus three quarters of the gap
  // to sorted[1]; for {1, 2, 3, 5} that is 1.75. When below is the last index, above stays on it
  // and the gap is zero.
  const double at = q * (n - 1);
  const int below = static_cast<int>(at);
  const int above = below + 1 < n ? below + 1 : below;
  return sorted[below] + (at - below) * (sorted[above] - sorted[below]);
}

// Share counts are summed over every run, while lives and score enter the quartiles only for runs
// that reached the stage; when no run reached it, the quartiles are 0.
void gather(const CurveOptions* o, int skill, int s, CurvePoint* p) {
  static double lost[MaxCurveRuns];
  static double scores[MaxCurveRuns];
  *p = CurvePoint{};
  p->runs = o->runs;
  int n = 0;
  for (int run = 0; run < o->runs; run++) {
    const StageOutcome& r = outcomes[skill][run][s];
    p->reached_first += r.reached_first;
    p->cleared += r.cleared;
    p->cleared_first += r.cleared_first;
    p->boss_met += r.boss_met;
    p->boss_destroyed += r.boss_destroyed;
    if (!r.reached)
      continue;
    lost[n] = r.lives_lost;
    scores[n] = r.score;
    n++;
  }
  p->reached = n;
  std::sort(lost, lost + n);
  std::sort(scores, scores + n);
  p->lost_q1 = quantile(lost, n, 0.25);
  p->lost_median = quantile(lost, n, 0.5);
  p->lost_q3 = quantile(lost, n, 0.75);
  p->score_median = quantile(scores, n, 0.5);
}

}  // namespace

int play_curve_game(int skill, unsigned seed, const CurveOptions* o,
                    StageOutcome out[ScheduleStages]) {
  for (int s = 0; s < ScheduleStages; s++)
    out[s] = StageOutcome{};
  person_configure(skill, seed);
  const SimOptions start = {0, BotPerson, o->set_difficulty, o->difficulty, CurveLives,
                            o->max_ticks};
  set_up_game(&start);
  coins = o->continues;
  // The tick count carries across stages through &ticks, so max_ticks bounds the whole game.
  int ticks = 0;
  prompts = 0;
  for (;;) {
    StageOutcome& r = out[stage];
    r.reached = 1;
    r.reached_first = prompts == 0;
    SimReport report;
    const int changed = play_watched_stage(BotPerson, counting_tick, nullptr, o->max_ticks,
                                           &ticks, &report);
    r.lives_lost = report.lives_lost;
    r.boss_met = report.bosses_seen > 0;
    r.boss_destroyed = report.bosses_destroyed > 0;
    r.score = score;
    if (!changed || stage_tick == -1)
      return prompts;  // game over, or out of time
    r.cleared = 1;
    r.cleared_first = prompts == 0;
    // A next stage numbered no higher than the one just played means the schedule wrapped;
    // stopping there keeps a second loop from overwriting the first loop's outcomes.
    if (report.all_clear || stage <= report.stage)
      return prompts;  // the loop is done
  }
}

void measure_curve(const CurveOptions* o, Curve* curve) {
  *curve = Curve{};
  static double used[MaxCurveRuns];
  for (int skill = 0; skill < PersonSkills; skill++) {
    for (int run = 0; run < o->runs; run++) {
      // Seeds run from 1, and each game's continue count is kept here so its median can be taken.
      used[run] = play_curve_game(skill, static_cast<unsigned>(run + 1), o, outcomes[skill][run]);
    }
    std::sort(used, used + o->runs);
    curve->continues_median[skill] = quantile(used, o->runs, 0.5);
    for (int s = 0; s < ScheduleStages; s++)
      gather(o, skill, s, &curve->points[skill][s]);
    curve->loop_first[skill] = curve->points[skill][ScheduleStages - 1].cleared_first;
    curve->loop_any[skill] = curve->points[skill][ScheduleStages - 1].cleared;
  }
}

void print_curve(FILE* out, const CurveOptions* o, const Curve* c) {
  fprintf(out, "# curve: %d games a skill (seeds 1..%d) from stage 0, %d lives, up to %d continues",
          o->runs, o->runs, CurveLives, o->continues);
  if (o->set_difficulty)
    fprintf(out, ", difficulty %.2f", o->difficulty);
  fprintf(out, "\n%-7s %5s %6s %6s %6s %6s %5s %5s %5s %6s %9s\n", "skill", "stage", "reach1",
          "reach", "clear1", "clear", "lostq1", "lost", "lostq3", "bosses", "score");
  for (int skill = 0; skill < PersonSkills; skill++) {
    for (int s = 0; s < ScheduleStages; s++) {
      const CurvePoint& p = c->points[skill][s];
      const double n = p.runs;
      char bosses[24] = "-";
      if (p.boss_met > 0)
        snprintf(bosses, sizeof bosses, "%d/%d", p.boss_destroyed, p.boss_met);
      fprintf(out, "%-7s %5d %6.2f %6.2f %6.2f %6.2f %5.1f %5.1f %5.1f %6s %9.0f\n",
              skill_name(skill), s, p.reached_first / n, p.reached / n, p.cleared_first / n,
              p.cleared / n, p.lost_q1, p.lost_median, p.lost_q3, bosses, p.score_median);
    }
  }
  for (int skill = 0; skill < PersonSkills; skill++)
    fprintf(out, "# %s: loop cleared on one credit %d/%d, with continues %d/%d; continues used, median %.1f\n",
            skill_name(skill), c->loop_first[skill], o->runs, c->loop_any[skill], o->runs,
            c->continues_median[skill]);
}
