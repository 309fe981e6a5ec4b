/*
 * Checks parsed stage timetables before they are compiled, sending each problem to Diagnostics and
 * carrying on instead of stopping at the first. check_stage tests a stage's form: its record
 * count, ascending ticks, the terminator as the last entry, a StageEndCue just before it, an
 * opening MusicCue except in stage 6, and the fixed rows of stage 0. It then passes each readable
 * entry except the terminator to check_entry_fields, whose helpers report at the line of the
 * offending field. A spawner also has the type it will create checked as if that type were placed
 * directly.
 */
#include "stage_checks.h"

#include <cmath>
#include <cstring>
#include <string>

#include "objects/actors.h"
#include "stage_names.h"

// Record counts of the eight stages, terminator included. check_stage reports any stage whose
// count differs; a stage 4 of 14 entries, for example, fails against 15.
const int stage_record_counts[ScheduleStages] = {55, 58, 60, 77, 15, 22, 12, 9};

// Every stage must end with exactly this entry. same_entry compares its vectors byte for byte, so
// a vel written as -0 does not match the 0 here.
const SpawnEntry terminating_entry = {65000, 1, 0, 1, {320, 100, 4800}, {0, 0, 0}, {320, 240, 240}, 0, 0, 0};

namespace {

// Rows of stage 0 that keep their entry numbers (its last, the terminator,
// as every stage's, is checked as such).
struct FixedRow {
  int index;
  SpawnEntry entry;
};
// Checked only when the stage has more entries than the row's index. Row 0 must also pass the
// opening MusicCue test (tick 10, look 1). Row 53 is the entry before the terminator when stage 0
// has its 55 records, so it must also pass the StageEndCue test, and its tick of 20000 lies within
// 1520 to 21000.
const FixedRow stage0_rows[] = {
    {0, {10, 57, 1, 0, {0, 0, 1000}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0}},
    {1, {100, 54, 15, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0}},
    {2, {220, 58, 2, 0, {0, 0, 1000}, {0, 0, 0}, {0, 0, 0}, 100, 0, 0}},
    {3, {290, 49, 15, 1, {2500, 400, 2400}, {-10, -1.5, 20}, {-1000, 240, 2400}, 80, 16, 48}},
    {11, {800, 18, 81, 1, {0, -100, 4400}, {20, 18, 0}, {320, 240, 240}, 0, 0, 0}},
    {53, {20000, 55, 1, 0, {0, -100, 3800}, {10, 4, 10}, {320, 240, 240}, 0, 0, 200}},
};

// An aimed spawner whose vel z equals this would lead by 32 - 32 = 0, which check_spawner rejects.
const int WorldSpeed = 32;       // how far the road moves toward the camera per tick
const double FarthestDepth = 6000;  // sprites beyond it (or behind the camera) are freed
const double NearestFigureDepth = 100;
// The ceiling cue needs one ramp to come down and one to lift, so its lifetime must be at least 2
// × 120 = 240.
const int CeilingRamp = 120;
// Start ages within this distance of 0: a stage lasts at most 65000 ticks,
// and the shipped stages start ages between -128 and 96.
const int FarthestStartAge = 100000;
// Looks that no behaviour reads (the types whose look is a plain number)
// stay within the range of a texture slot.
const int HighestPlainLook = 255;

// Compares raw bytes, so 0.0 and -0.0 count as different.
int same_vec(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

int same_entry(const SpawnEntry& a, const SpawnEntry& b) {
  return a.trigger_tick == b.trigger_tick && a.type == b.type && a.look == b.look && a.start_age == b.start_age &&
         same_vec(a.pos, b.pos) && same_vec(a.vel, b.vel) && same_vec(a.aux, b.aux) && a.param1 == b.param1 &&
         a.interval == b.interval && a.lifetime == b.lifetime;
}

int finite_vec(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string num(double v) { return double_text(v); }

// Holds references to the stage and the entry, so it lives only for one check. fail reports at the
// line where that field was written, labelled by field_name.
struct EntryCheck {
  const SourceStage& stage;
  const SourceEntry& src;
  Diagnostics* diag;
  void fail(int field, const std::string& text) const {
    diag->add(stage.file, src.field_line[field], field_name(field), text);
  }
};

// A look (or a spawner's param1) in the domain of the type that will carry it.
void check_look_value(const EntryCheck& c, int field, int type, int value) {
  // An unknown type returns silently, since check_placeable reports it. The bounds for sounds (0
  // to 30), tracks (1 to 15, as in the music table) and commands (1 to 5) are fixed here. For
  // example, a look of 16 on a type of DomainTrack reports that there is no track 16.
  const TypeInfo* info = type_info(type);
  if (!info) return;
  switch (info->look_domain) {
    case DomainSlot:
      if (!slot_is_drawn(value)) c.fail(field, "slot " + std::to_string(value) + " holds no picture");
      break;
    case DomainModel:
      if (!model_code_exists(value)) c.fail(field, "no object model has code " + std::to_string(value));
      break;
    case DomainSound:
      if (value < 0 || value > 30) c.fail(field, "no sound effect has id " + std::to_string(value));
      break;
    case DomainTrack:
      if (value < 1 || value > 15) c.fail(field, "the music table has no track " + std::to_string(value));
      break;
    case DomainCommand:
      if (value < 1 || value > 5) c.fail(field, "no music command has code " + std::to_string(value));
      break;
    case DomainContact:
      if (!name_of_value(DomainContact, value)) c.fail(field, "the player knows no contact code " + std::to_string(value));
      break;
    case DomainNumber:
      if (value < 0 || value > HighestPlainLook)
        c.fail(field, std::string(info->name) + " reads no look; keep it from 0 to 255 (has " + std::to_string(value) +
                          ")");
      break;
    default:
      break;
  }
}

// A type that a timetable (or a spawner in it) may place.
int check_placeable(const EntryCheck& c, int field, int type) {
  // Returns 0 at the first failing test, so callers skip the checks that need the type's info. The
  // tests run in this order: unknown type, no behaviour of its own, then made by the game.
  const TypeInfo* info = type_info(type);
  if (!info) {
    c.fail(field, "no object type " + std::to_string(type));
    return 0;
  }
  if (info->role == RoleNone) {
    c.fail(field, std::string(info->name) + " has no behaviour of its own (use StillSprite)");
    return 0;
  }
  if (info->made_by_game) {
    c.fail(field, std::string(info->name) + " is made by the game (by its boss or formation), not by a timetable");
    return 0;
  }
  return 1;
}

// Where the placed actor starts, against the range in which its type lives.
void check_depth(const EntryCheck& c, int type, double z_low, double z_high, int field) {
  // Sprites are checked at both ends of their range, KindModel types only against the nearest
  // depth, and other kinds not at all. Example: a z_low of 5700 and a z_high of 6100 fail with
  // "would start at 5700 to 6100".
  const TypeInfo* info = type_info(type);
  if (!info) return;
  if (info->kind == KindSprite && (z_low < 0 || z_high > FarthestDepth))
    c.fail(field, std::string(info->name) + " must start at a depth z of 0 to 6000 (would start at " + num(z_low) +
                      (z_low == z_high ? "" : " to " + num(z_high)) + ")");
  if (info->kind == KindModel && z_low < NearestFigureDepth)
    c.fail(field, std::string(info->name) + " must start at a depth z of 100 or more (would start at " + num(z_low) + ")");
}

// The look holds the type to create and is checked as a placed type would be, while param1 holds
// that type's look. Only spawners other than plain Spawner scatter, by aux z rounded down: pos z
// 5900 with aux z 200.7 spans 5700 to 6100. An ItemCarrier is checked at aux z instead.
void check_spawner(const EntryCheck& c) {
  const SpawnEntry& e = c.src.entry;
  if (!check_placeable(c, FieldLook, e.look)) return;
  check_look_value(c, FieldParam1, e.look, e.param1);
  if (e.interval < 0) c.fail(FieldInterval, "a period cannot be negative");
  if (e.lifetime < 0) c.fail(FieldLifetime, "a lifetime cannot be negative");
  double spread = 0;
  if (e.type != Spawner) {
    if (e.aux.y < 0) c.fail(FieldAux, "the scatter in y (aux y) cannot be negative");
    if (e.aux.z < 0) c.fail(FieldAux, "the scatter in z (aux z) cannot be negative");
    spread = std::floor(e.aux.z);
  }
  if (e.type == AimedSpawner && e.vel.z == WorldSpeed)
    c.fail(FieldVel, "an aimed spawner leads by the road speed minus vel z, which must not be 32");
  if (e.look == ItemCarrier)
    check_depth(c, e.look, e.aux.z, e.aux.z, FieldAux);
  else
    check_depth(c, e.look, e.pos.z - spread, e.pos.z + spread, FieldPos);
}

}  // namespace

int stage0_fixed_row(int index, SpawnEntry* entry) {
  for (const FixedRow& row : stage0_rows)
    if (row.index == index) {
      *entry = row.entry;
      return 1;
    }
  return 0;
}

// The checks that need no type always run, and an unplaceable type stops the checking after them.
// A spawner checks its look against its own domain before check_spawner runs. Controllers check
// only their lifetime, and an ItemCarrier's depth comes from aux z.
void check_entry_fields(const SourceStage& stage, const SourceEntry& src, Diagnostics* diag) {
  const EntryCheck c{stage, src, diag};
  const SpawnEntry& e = src.entry;
  if (e.trigger_tick < 0) c.fail(FieldTick, "a tick cannot be negative");
  if (!finite_vec(e.pos)) c.fail(FieldPos, "every component must be a finite number");
  if (!finite_vec(e.vel)) c.fail(FieldVel, "every component must be a finite number");
  if (!finite_vec(e.aux)) c.fail(FieldAux, "every component must be a finite number");
  if (e.start_age < -FarthestStartAge || e.start_age > FarthestStartAge)
    c.fail(FieldStartAge, "start ages lie between -100000 and 100000, far beyond what a stage needs (has " +
                              std::to_string(e.start_age) + ")");
  if (!check_placeable(c, FieldType, e.type)) return;
  const TypeInfo* info = type_info(e.type);
  if (info->role == RoleSpawner) {
    check_look_value(c, FieldLook, e.type, e.look);
    check_spawner(c);
    return;
  }
  check_look_value(c, FieldLook, e.type, e.look);
  if (info->kind == KindController) {
    if (e.lifetime < 0) c.fail(FieldLifetime, "a lifetime cannot be negative");
  } else if (e.type == ItemCarrier) {
    check_depth(c, e.type, e.aux.z, e.aux.z, FieldAux);
  } else {
    check_depth(c, e.type, e.pos.z, e.pos.z, FieldPos);
  }
  switch (e.type) {
    case CeilingCue:
      if (e.lifetime < 2 * CeilingRamp)
        c.fail(FieldLifetime, "a ceiling cue needs a lifetime of at least 240 to come down and lift again (has " +
                                  std::to_string(e.lifetime) + ")");
      if (e.start_age > 0) c.fail(FieldStartAge, "a ceiling cue starts at age 0 or below, or the ceiling jumps");
      break;
    case StageEndCue:
      if (e.start_age > e.lifetime)
        c.fail(FieldStartAge, "the stage-end cue would never reach its lifetime " + std::to_string(e.lifetime) +
                                  " from age " + std::to_string(e.start_age));
      break;
    case ChainSpawner:
      if (e.interval < 0) c.fail(FieldInterval, "a period cannot be negative");
      break;
    default:
      break;
  }
}

// Beyond ScheduleEntries only the count is reported, since compile_sources flags the overflow
// itself. The tick order covers unreadable entries too, while the field checks skip them and the
// terminator.
void check_stage(const SourceStage& stage, Diagnostics* diag) {
  const std::vector<SourceEntry>& en = stage.entries;
  const int n = (int)en.size();
  const int want = stage_record_counts[stage.stage];
  const int end_line = n ? en.back().line : stage.line;
  if (n != want)
    diag->add(stage.file, end_line, "", "stage " + std::to_string(stage.stage) + " has " + std::to_string(n) +
                                            " entries; its form needs exactly " + std::to_string(want));
  if (n > ScheduleEntries) return;
  for (int i = 1; i < n; i++)
    if (en[i].entry.trigger_tick < en[i - 1].entry.trigger_tick)
      diag->add(stage.file, en[i].field_line[FieldTick], "tick",
                std::to_string(en[i].entry.trigger_tick) + " comes before the tick " +
                    std::to_string(en[i - 1].entry.trigger_tick) + " of the entry above; ticks must ascend");
  if (n == 0) return;
  if (!same_entry(en.back().entry, terminating_entry))
    diag->add(stage.file, en.back().line, "",
              "the last entry must be the terminator: 65000 TallFigure start_age=1 pos=320,100,4800 aux=320,240,240");
  for (int i = 0; i + 1 < n; i++)
    if (!en[i].unreadable) check_entry_fields(stage, en[i], diag);
  if (n >= 2) {
    const SourceEntry& end = en[n - 2];
    if (end.entry.type != StageEndCue)
      diag->add(stage.file, end.line, "type", "the entry before the terminator must be a StageEndCue");
    else if (end.entry.trigger_tick < 1520 || end.entry.trigger_tick > 21000)
      diag->add(stage.file, end.field_line[FieldTick], "tick", "the StageEndCue must fire between ticks 1520 and 21000");
  }
  if (stage.stage != 6) {
    const SpawnEntry& first = en[0].entry;
    if (first.type != MusicCue || first.trigger_tick < 5 || first.trigger_tick > 30 || first.look < 1 || first.look > 7)
      diag->add(stage.file, en[0].line, "",
                "the stage must open with a MusicCue of track 1 to 7 at tick 5 to 30");
  }
  if (stage.stage == 0)
    for (const FixedRow& row : stage0_rows)
      if (row.index < n && !same_entry(en[row.index].entry, row.entry))
        diag->add(stage.file, en[row.index].line, "",
                  "entry " + std::to_string(row.index) + " of stage 0 is fixed and must stay as shipped");
}
