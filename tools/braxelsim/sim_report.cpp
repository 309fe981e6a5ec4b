/*
 * Builds the table of boss types from the flags column of the type list at compile time, and turns
 * one SimReport into one fixed-width line of a text table. An X-macro over BRAXEL_OBJECT_TYPES
 * gives a flags array indexed by type number, and nth_boss walks that array, so boss_types and the
 * static_assert both follow the list. Name arrays map bot and ending numbers to single words.
 * print_report_head and print_report must keep the same column order and widths.
 */
#include "sim_report.h"

#include <cstring>

namespace {

// The flags column of the type list, by type.
#define BRAXEL_TYPE_FLAGS(number, name, kind, shape, reaction, hp, size, age, step, destruction, role, \
                          look, flags)                                                               \
  (flags),
// The leading 0 fills index 0, the empty type, so type numbers index the array directly.
constexpr int type_flags[LastObjectType + 1] = {0, BRAXEL_OBJECT_TYPES(BRAXEL_TYPE_FLAGS)};
#undef BRAXEL_TYPE_FLAGS

// The n-th stage boss in type order; 0 past the last.
constexpr int nth_boss(int n) {
  for (int t = 1; t <= LastObjectType; t++)
    if ((type_flags[t] & StageBoss) != 0 && n-- == 0)
      return t;
  return 0;
}
// Fails the build if the list gains or loses a stage boss while BossTypes stays the same, because
// boss_types below fills exactly four entries.
static_assert(nth_boss(BossTypes - 1) != 0 && nth_boss(BossTypes) == 0,
              "BossTypes counts the stage bosses of the type list");

}  // namespace

const int boss_types[BossTypes] = {nth_boss(0), nth_boss(1), nth_boss(2), nth_boss(3)};

int is_boss_type(int type) {
  // The range test comes before the index, so any number outside 1..LastObjectType gives 0.
  return type >= 1 && type <= LastObjectType && (type_flags[type] & StageBoss) != 0;
}

static const char* const bot_names[BotPerson + 1] = {"never", "hunter", "demo", "replay", "person"};

static const char* const ending_names[] = {"cue", "wreck", "boss", "gameover", "timeout",
                                           "unknown"};

const char* bot_name(int bot) { return bot >= 0 && bot <= BotPerson ? bot_names[bot] : "?"; }

int bot_from_name(const char* name) {
  for (int b = 0; b <= BotPerson; b++)
    if (b != BotReplay && strcmp(name, bot_names[b]) == 0)
      return b;
  return -1;
}

const char* ending_name(int ending) {
  // The names are indexed directly by StageEnding value, 0 through 5.
  return ending >= EndedByTimetable && ending <= EndedUnknown ? ending_names[ending] : "?";
}

void print_report_head(FILE* out) {
  fprintf(out, "%-5s %-6s %6s %5s %6s %6s %-8s %4s %9s %5s %-7s %-9s %-8s %4s %6s %s\n",
          "stage", "bot", "diff", "lives", "frames", "tick", "ending", "lost", "score",
          "slots", "bosses", "escaped", "allclear", "next", "ndiff", "lost-spawns");
}

// "none", or type x count pairs such as "10x3,46x1".
static void write_lost(FILE* out, const int* lost) {
  // any decides both the comma before each pair after the first and whether "none" is written
  // because every count is zero.
  int any = 0;
  for (int t = 0; t <= LastObjectType; t++) {
    if (lost[t] == 0)
      continue;
    fprintf(out, "%s%dx%d", any ? "," : "", t, lost[t]);
    any = 1;
  }
  if (!any)
    fputs("none", out);
}

// "-", or the boss types that got away with their counts, "24x1".
static void write_escaped(FILE* out, const SimReport* r) {
  char text[64] = "-";
  int used = 0;
  for (int i = 0; i < BossTypes; i++) {
    if (r->escaped_types[i] == 0)
      continue;
    // The first pair is written at offset 0 over the initial "-", so "-" remains only when no boss
    // escaped.
    used += snprintf(text + used, sizeof text - used, "%s%dx%d", used ? "," : "", boss_types[i],
                     r->escaped_types[i]);
  }
  fprintf(out, "%-9s ", text);
}

void print_report(FILE* out, const SimReport* r) {
  char bosses[24];
  // Joined into one word such as "2/3" so that it fills the single bosses column.
  snprintf(bosses, sizeof bosses, "%d/%d", r->bosses_destroyed, r->bosses_seen);
  fprintf(out, "%-5d %-6s %6.2f %5d %6d %6d %-8s %4d %9d %5d %-7s ", r->stage, bot_name(r->bot),
          r->start_difficulty, r->start_lives, r->frames, r->end_tick, ending_name(r->ending),
          r->lives_lost, r->score, r->most_slots, bosses);
  write_escaped(out, r);
  fprintf(out, "%-8s %4d %6.2f ", r->all_clear ? "yes" : "no", r->next_stage,
          r->handover_difficulty);
  write_lost(out, r->lost);
  fputc('\n', out);
}
