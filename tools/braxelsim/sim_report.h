// What one simulated stage produced, and its line in the report table.
#pragma once
#include <cstdio>

#include "objects/actors.h"

enum BotKind { BotNever = 0, BotHunter = 1, BotDemo = 2, BotReplay = 3, BotPerson = 4 };
// The bots of the sweep ("--bot all"); BotReplay names the controls a replay
// file recorded; the person (person_bot.h) plays only when named.
const int BotKinds = 3;

// How the stage ended.
enum StageEnding {
  EndedByTimetable = 0,  // a StageEndCue placed by the timetable
  EndedByWreck = 1,      // the cue that a boss's wreck leaves
  EndedByBoss = 2,       // the cue that a destroyed ArmBoss or ChainHead leaves
  EndedByGameOver = 3,   // the game ended first
  EndedByTimeout = 4,    // no end within the tick limit
  EndedUnknown = 5       // the stage changed, but no cue was seen to do it
};

// The boss types, the type list's stage bosses (StageBoss) in type order;
// each ends the stage when destroyed (directly, or through the wreck it
// leaves). Their parts, the trail boss (which cannot be shot) and the
// chain's spawner are not counted.
const int BossTypes = 4;
extern const int boss_types[BossTypes];
int is_boss_type(int type);

struct SimReport {
  int stage;
  int bot;
  double start_difficulty;
  int start_lives;
  int frames;         // gameplay ticks run until the stage changed or the run ended
  int end_tick;       // stage_tick in the tick before the change
  int ending;         // StageEnding
  int lives_lost;
  int score;
  int most_slots;     // most actor slots in use after a tick
  int lost[LastObjectType + 1];  // spawns refused for want of a slot, by type
  int bosses_seen;
  int bosses_destroyed;
  int bosses_escaped;              // freed by their own step, not destroyed
  int escaped_types[BossTypes];    // the same, by boss
  int all_clear;                   // the player reached the all-clear phase
  int next_stage;                  // stage after the change, -1 without one
  double handover_difficulty;      // difficulty in the first tick of the next stage
};

const char* bot_name(int bot);
// -1 for an unknown name.
int bot_from_name(const char* name);
const char* ending_name(int ending);

// The column heads, then one line per report; every field is one word.
void print_report_head(FILE* out);
void print_report(FILE* out, const SimReport* r);
