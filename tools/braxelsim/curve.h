// The difficulty curve: whole games from the first stage played by the
// person at each skill with a handful of seeds, the continue prompt answered
// "Yes" while coins last (those in the pocket and those picked up), and per stage and skill what share of the games got
// there, how many lives it cost, whether its boss fell and the score.
#pragma once
#include <cstdio>

#include "person_bot.h"
#include "stage/schedule.h"

const int MaxCurveRuns = 500;
const int CurveLives = 3;  // as start_game gives them

struct CurveOptions {
  int runs;            // seeds 1..runs for each skill
  int continues;       // coins in the pocket at the start; coins picked up add to them
  int set_difficulty;  // 0 keeps the difficulty start_game gives stage 0
  double difficulty;
  int max_ticks;       // for a whole game
};

// What one game did in one stage.
struct StageOutcome {
  int reached;         // the game got there...
  int reached_first;   // ...on its first credit
  int cleared;         // the stage handed over to the next one...
  int cleared_first;   // ...without a continue spent so far
  int lives_lost;
  int boss_met;
  int boss_destroyed;
  int score;           // when the stage ended
};

// Per stage and skill, over the games that reached it (lives and score) or
// over all games (the shares).
struct CurvePoint {
  int runs;
  int reached;
  int reached_first;
  int cleared;
  int cleared_first;
  double lost_q1, lost_median, lost_q3;
  int boss_met;
  int boss_destroyed;
  double score_median;
};

struct Curve {
  CurvePoint points[PersonSkills][ScheduleStages];
  int loop_first[PersonSkills];    // games that cleared the loop on one credit
  int loop_any[PersonSkills];      // ...with continues
  double continues_median[PersonSkills];
};

// Plays one game from stage 0 at the skill with the seed; fills one outcome
// per stage (zero for those not reached). Returns the continues taken.
int play_curve_game(int skill, unsigned seed, const CurveOptions* options,
                     StageOutcome out[ScheduleStages]);
// Plays options->runs games per skill (seeds 1..runs) and gathers the curve.
void measure_curve(const CurveOptions* options, Curve* curve);
// The table: a head, one line per skill and stage, a summary per skill.
void print_curve(FILE* out, const CurveOptions* options, const Curve* curve);
