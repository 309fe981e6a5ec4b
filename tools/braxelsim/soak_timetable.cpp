#include "soak_timetable.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstring>
#include <vector>

#include "objects/actors.h"
#include "stage_checks.h"
#include "stage_names.h"

namespace {

// splitmix64: its own numbers, so that the game's random generator is left
// to the game.
class Dice {
 public:
  explicit Dice(unsigned long long seed) : state_(seed) {}
  unsigned long long next() {
    unsigned long long z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // lo..hi, both included.
  int between(int lo, int hi) {
    const unsigned long long span = static_cast<unsigned long long>(static_cast<long long>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<long long>(next() % span));
  }
  double uniform(double lo, double hi) { return lo + (hi - lo) * (next() >> 11) * (1.0 / 9007199254740992.0); }
  bool chance(int percent) { return between(0, 99) < percent; }
  template <typename T>
  T pick(const std::vector<T>& values) {
    return values[next() % values.size()];
  }

 private:
  unsigned long long state_;
};

// What the compiler lets through beyond the usual: its own bounds, and the
// int limits where it sets none (a field the type does not check, or one
// that only must not be negative).
const std::vector<int> edge_ints = {INT_MIN, INT_MIN + 1, -100000, -65536, -1, 0, 1, 2, 240, 65535,
                                    65536,   100000,      INT_MAX - 1, INT_MAX};
const std::vector<int> edge_start_ages = {-100000, -99999, -65536, -1, 0, 1, 65535, 99999, 100000};
// Finite doubles far from anything a stage holds.
const std::vector<double> edge_doubles = {0.0,     -0.0,     32.0,     1e-300,        -1e-300,      4.9406564584124654e-324,
                                          1e15,    -1e15,    3e9,      -3e9,          2147483648.0, -2147483649.0,
                                          1e300,   -1e300,   DBL_MAX,  -DBL_MAX,      DBL_MIN,      -DBL_MIN};

struct Span {
  double lo, hi;
};
struct VecSpan {
  Span x, y, z;
};
const VecSpan pos_span = {{-3000, 3000}, {-300, 700}, {0, 6000}};
const VecSpan vel_span = {{-40, 40}, {-40, 40}, {-60, 60}};

int any_int(Dice& d, int lo, int hi) {
  if (d.chance(75))
    return d.between(lo, hi);
  return d.chance(80) ? d.pick(edge_ints) : static_cast<int>(static_cast<unsigned>(d.next()));
}

double any_double(Dice& d, Span s) { return d.chance(80) ? d.uniform(s.lo, s.hi) : d.pick(edge_doubles); }

Vec3 any_vec(Dice& d, const VecSpan& s) { return {any_double(d, s.x), any_double(d, s.y), any_double(d, s.z)}; }

bool placeable(int type) {
  const TypeInfo* info = type_info(type);
  return info != nullptr && info->role != RoleNone && !info->made_by_game;
}

// Every value of a domain that the compiler takes.
std::vector<int> domain_values(int domain) {
  std::vector<int> values;
  auto scan = [&](int lo, int hi, int (*takes)(int)) {
    for (int v = lo; v <= hi; v++)
      if (takes(v))
        values.push_back(v);
  };
  switch (domain) {
    case DomainSlot: scan(0, 255, slot_is_drawn); break;
    case DomainModel: scan(0x10000, 0x100FF, model_code_exists); break;
    case DomainSound: scan(0, 30, [](int) { return 1; }); break;
    case DomainTrack: scan(1, 15, [](int) { return 1; }); break;
    case DomainCommand: scan(1, 5, [](int) { return 1; }); break;
    case DomainContact: scan(-256, 256, [](int v) { return name_of_value(DomainContact, v) != nullptr ? 1 : 0; }); break;
    case DomainType: scan(1, LastObjectType, [](int v) { return placeable(v) ? 1 : 0; }); break;
    default: scan(0, 255, [](int) { return 1; }); break;
  }
  return values;
}

const std::vector<int>& values_of(int domain) {
  static std::vector<int> values[DomainCount];
  if (values[domain].empty())
    values[domain] = domain_values(domain);
  return values[domain];
}

// A look the type takes; for a spawner's param1, one that what it spawns
// takes (a spawner of spawners: any number).
int look_for(Dice& d, int type) {
  const int domain = type_info(type)->look_domain;
  return d.pick(values_of(domain));
}

int param1_for(Dice& d, const SpawnEntry& e) {
  const TypeInfo* info = type_info(e.type);
  if (info->role == RoleSpawner && spawned_look_domain(e.look) != DomainType)
    return d.pick(values_of(spawned_look_domain(e.look)));
  return any_int(d, 0, 200);
}

SpawnEntry any_entry(Dice& d, int type, int tick) {
  SpawnEntry e{};
  e.trigger_tick = tick;
  e.type = type;
  e.look = look_for(d, type);
  e.start_age = d.chance(75) ? d.between(-128, 96) : d.pick(edge_start_ages);
  e.pos = any_vec(d, pos_span);
  e.vel = any_vec(d, vel_span);
  e.aux = any_vec(d, pos_span);
  e.param1 = param1_for(d, e);
  e.interval = any_int(d, 0, 120);
  e.lifetime = any_int(d, 0, 600);
  return e;
}

SourceEntry source_of(const SpawnEntry& e, int line) {
  SourceEntry src{};
  src.entry = e;
  src.line = line;
  for (int& f : src.field_line)
    f = line;
  return src;
}

bool passes(const SourceStage& stage, const SpawnEntry& e) {
  Diagnostics diag;
  check_entry_fields(stage, source_of(e, 1), &diag);
  return diag.errors.empty();
}

// An entry of the type at the tick that the compiler takes, drawn until one
// is (most are at the first draw).
SpawnEntry well_formed_entry(Dice& d, const SourceStage& stage, int type, int tick) {
  for (;;) {
    SpawnEntry e = any_entry(d, type, tick);
    if (type == MusicCue && tick <= 30)
      e.look = d.between(1, 7);  // a stage's opening track
    if (type == StageEndCue && d.chance(85))
      e.lifetime = d.between(0, 400);  // mostly a stage that ends in the run
    if (passes(stage, e))
      return e;
  }
}

int any_placeable_type(Dice& d) { return d.pick(values_of(DomainType)); }

// The stage's entries: the fixed ones first, then the others at ascending
// ticks between the fixed ones around them.
void fill_stage(Dice& d, SourceStage* stage) {
  const int s = stage->stage;
  const int n = stage_record_counts[s];
  std::vector<SpawnEntry> row(n);
  std::vector<bool> fixed(n, false);
  for (int i = 0; i < n; i++) {
    SpawnEntry e;
    if (s == 0 && stage0_fixed_row(i, &e)) {
      row[i] = e;
      fixed[i] = true;
    }
  }
  row[n - 1] = terminating_entry;
  fixed[n - 1] = true;
  if (!fixed[n - 2]) {
    const int end = d.chance(70) ? d.between(1520, 5000) : d.between(5000, 21000);
    row[n - 2] = well_formed_entry(d, *stage, StageEndCue, end);
    fixed[n - 2] = true;
  }
  if (s != 6 && !fixed[0]) {
    row[0] = well_formed_entry(d, *stage, MusicCue, d.between(5, 30));
    fixed[0] = true;
  }
  for (int i = 0; i < n; i++) {
    if (fixed[i])
      continue;
    int last = i;
    while (!fixed[last + 1])
      last++;
    const int lo = i > 0 ? row[i - 1].trigger_tick : 0;
    const int hi = row[last + 1].trigger_tick;
    std::vector<int> ticks;
    for (int k = i; k <= last; k++)
      ticks.push_back(d.between(lo, hi));
    std::sort(ticks.begin(), ticks.end());
    for (int k = i; k <= last; k++)
      row[k] = well_formed_entry(d, *stage, any_placeable_type(d), ticks[k - i]);
    i = last;
  }
  for (int i = 0; i < n; i++)
    stage->entries.push_back(source_of(row[i], i + 1));
}

}  // namespace

int make_soak_timetable(unsigned long long seed, ScheduleTable& table, FILE* err) {
  Dice d(seed);
  memset(&table, 0, sizeof table);
  int ok = 1;
  for (int s = 0; s < ScheduleStages; s++) {
    SourceStage stage{"soak " + std::to_string(seed), s, 1, {}};
    fill_stage(d, &stage);
    Diagnostics diag;
    check_stage(stage, &diag);
    for (const std::string& m : diag.errors)
      fprintf(err, "%s\n", m.c_str());
    ok = ok && diag.errors.empty();
    for (size_t i = 0; i < stage.entries.size(); i++)
      table[s][i] = stage.entries[i].entry;
  }
  return ok;
}
