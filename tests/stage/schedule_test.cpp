// The spawn timetable: the built-in stages as they fire tick by tick, rows lost
// for want of a slot, and stgseq.data read from big-endian bytes written here
// field by field, whole, short, or broken off.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "capture_stdout.h"
#include "objects/actors.h"
#include "objects/game_start.h"
#include "stage/game_state.h"
#include "stage/schedule.h"
#include "capture_stdout.h"
#include "stage_fixture.h"
#include "temp_dir.h"

// The program's reads can be made to break off after a number of bytes, as on
// a failing disk: the link wraps fread (tests/stage/CMakeLists.txt).
static long read_limit = -1;
extern "C" size_t real_fread(void* to, size_t size, size_t count, FILE* f) __asm__("__real_fread");
extern "C" size_t limited_fread(void* to, size_t size, size_t count, FILE* f) __asm__("__wrap_fread");
size_t limited_fread(void* to, size_t size, size_t count, FILE* f) {
  if (read_limit >= 0 && size == 1 && count > static_cast<size_t>(read_limit))
    count = static_cast<size_t>(read_limit);
  return real_fread(to, size, count, f);
}

namespace {

const int FileBytes = 80000;

// Types and looks of the occupied actor slots in slot order, then frees them.
std::string take_spawns() {
  std::string seen;
  for (Actor& a : actors)
    if (a.type != 0) {
      seen += std::to_string(a.type) + "/" + std::to_string(a.look) + " ";
      a.type = 0;
    }
  return seen;
}

// Runs the schedule over ticks first..last and notes what fired at each tick.
std::string fire_ticks(int first, int last) {
  std::string fired;
  for (int tick = first; tick <= last; tick++) {
    run_schedule(tick);
    const std::string seen = take_spawns();
    if (!seen.empty())
      fired += std::to_string(tick) + ":" + seen;
  }
  return fired;
}

class ScheduleTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    reset_stage_state();
  }
  void TearDown() override {
    use_builtin_schedule();
    TempDirTest::TearDown();
  }
};

TEST_F(ScheduleTest, BuiltInStageZeroOpensWithItsMusicAndSoundCues) {
  // The first four rows are fixed; the rows after them may follow at once.
  EXPECT_EQ(fire_ticks(0, 299), "10:57/1 100:54/15 220:58/2 290:49/15 ");
  // Rows whose ticks have passed fire one per tick, in table order.
  reset_stage_state();
  EXPECT_EQ(fire_ticks(5000, 5003), "5000:57/1 5001:54/15 5002:58/2 5003:49/15 ");
}

TEST_F(ScheduleTest, EveryBuiltInStageIsSortedAndEnds) {
  for (int s = 0; s < ScheduleStages; s++) {
    int last = builtin_schedule[s][0].trigger_tick;
    int i = 0;
    while (i + 1 < ScheduleEntries && builtin_schedule[s][i].trigger_tick != 65000) {
      i++;
      EXPECT_GE(builtin_schedule[s][i].trigger_tick, last) << "stage " << s << " row " << i;
      last = builtin_schedule[s][i].trigger_tick;
    }
    EXPECT_EQ(builtin_schedule[s][i].trigger_tick, 65000) << "stage " << s;
    EXPECT_EQ(builtin_schedule[s][i].type, TallFigure) << "stage " << s;
  }
}

TEST_F(ScheduleTest, SameTickRowsFireOnSuccessiveTicksAndStagesWrapAtEight) {
  SpawnEntry* rows = spawn_schedule[1];
  memset(rows, 0, sizeof spawn_schedule[1]);
  for (int i = 0; i < 3; i++)
    rows[i] = {50, SoundCue, 20 + i, 0, {}, {}, {}, 0, 0, 0};
  rows[3] = {65000, TallFigure, 0, 1, {}, {}, {}, 0, 0, 0};
  start_stage(9);
  EXPECT_EQ(next_spawn_tick, 50);
  EXPECT_EQ(fire_ticks(0, 60), "50:54/20 51:54/21 52:54/22 ");
}

TEST_F(ScheduleTest, ARowThatFindsNoFreeSlotIsLost) {
  for (Actor& a : actors)
    a.type = Obstacle;
  const int lost = lost_spawns[MusicCue];
  run_schedule(10);  // the music cue is due but finds no slot
  EXPECT_EQ(spawn_cursor, 1);
  EXPECT_EQ(lost_spawns[MusicCue], lost + 1);
  for (Actor& a : actors)
    a.type = 0;
  EXPECT_EQ(fire_ticks(11, 100), "100:54/15 ");
}

TEST_F(ScheduleTest, AFullStageStopsAfterItsHundredthRow) {
  for (int i = 0; i < ScheduleEntries; i++)
    spawn_schedule[0][i] = {i, SoundCue, i, 0, {}, {}, {}, 0, 0, 0};
  spawn_schedule[1][0] = {0, MusicCue, 99, 0, {}, {}, {}, 0, 0, 0};  // lies behind the stage
  start_stage(0);
  int fired = 0;
  for (int tick = 0; tick < 300; tick++) {
    run_schedule(tick);
    for (Actor& a : actors)
      if (a.type != 0) {
        EXPECT_EQ(a.type, SoundCue) << "tick " << tick;
        EXPECT_EQ(a.look, fired) << "tick " << tick;
        fired++;
        a.type = 0;
      }
  }
  EXPECT_EQ(fired, 100);
  EXPECT_EQ(spawn_cursor, 100);
  start_stage(0);  // a new stage start begins again
  EXPECT_EQ(fire_ticks(0, 0), "0:54/0 ");
}

// A timetable file written field by field, in big-endian or host order.
class FileWriter {
 public:
  explicit FileWriter(bool big_endian) : big_(big_endian) {}
  void int32(int32_t v) {
    uint32_t u;
    memcpy(&u, &v, 4);
    put(u, 4);
  }
  void real(double v) {
    uint64_t u;
    memcpy(&u, &v, 8);
    put(u, 8);
  }
  void entry(const SpawnEntry& e) {
    int32(e.trigger_tick);
    int32(e.type);
    int32(e.look);
    int32(e.start_age);
    for (const Vec3* v : {&e.pos, &e.vel, &e.aux}) {
      real(v->x);
      real(v->y);
      real(v->z);
    }
    int32(e.param1);
    int32(e.interval);
    int32(e.lifetime);
  }
  std::string bytes;

 private:
  void put(uint64_t u, int n) {
    for (int i = 0; i < n; i++) {
      const int shift = big_ ? 8 * (n - 1 - i) : 8 * i;
      bytes += static_cast<char>((u >> shift) & 0xFF);
    }
  }
  bool big_;
};

// Every field differs, and the doubles carry fractions and signs.
SpawnEntry telling_entry(int n) {
  const double f = n + 0.375;
  return {1000 + n,  n % 59,   -n,       -7 * n,    {f, -f, 2 * f}, {-0.5, 1e-3, f * f},
          {f, 0, -f}, 3 * n + 1, 65535 + n, -100000 - n};
}

std::string whole_file(bool big_endian) {
  FileWriter w(big_endian);
  for (int s = 0; s < ScheduleStages; s++)
    for (int i = 0; i < ScheduleEntries; i++)
      w.entry(telling_entry(s * ScheduleEntries + i));
  return w.bytes;
}

void expect_same(const SpawnEntry& a, const SpawnEntry& b, const std::string& where) {
  EXPECT_EQ(a.trigger_tick, b.trigger_tick) << where;
  EXPECT_EQ(a.type, b.type) << where;
  EXPECT_EQ(a.look, b.look) << where;
  EXPECT_EQ(a.start_age, b.start_age) << where;
  const Vec3* va[] = {&a.pos, &a.vel, &a.aux};
  const Vec3* vb[] = {&b.pos, &b.vel, &b.aux};
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(va[k]->x, vb[k]->x) << where << " vector " << k;
    EXPECT_EQ(va[k]->y, vb[k]->y) << where << " vector " << k;
    EXPECT_EQ(va[k]->z, vb[k]->z) << where << " vector " << k;
  }
  EXPECT_EQ(a.param1, b.param1) << where;
  EXPECT_EQ(a.interval, b.interval) << where;
  EXPECT_EQ(a.lifetime, b.lifetime) << where;
}

bool schedule_is_builtin() {
  return memcmp(spawn_schedule, builtin_schedule, sizeof spawn_schedule) == 0;
}

TEST_F(ScheduleTest, BigEndianFileReplacesTheTableRecordByRecord) {
  ASSERT_EQ(mkdir("resources", 0755), 0);
  std::string bytes = whole_file(true);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(FileBytes));
  bytes += std::string(37, '\x7f');  // bytes beyond the table are ignored
  ASSERT_TRUE(write_file_bytes("resources/stgseq.data", bytes));
  EXPECT_TRUE(load_stage_schedule());
  for (int n : {0, 1, 99, 100, 101, 555, 799})
    expect_same(spawn_schedule[n / 100][n % 100], telling_entry(n), "record " + std::to_string(n));
}

TEST_F(ScheduleTest, BuiltInRowsSurviveTheRoundTripThroughAFile) {
  ASSERT_EQ(mkdir("resources", 0755), 0);
  FileWriter w(true);
  for (int s = 0; s < ScheduleStages; s++)
    for (int i = 0; i < ScheduleEntries; i++)
      w.entry(builtin_schedule[s][i]);
  ASSERT_TRUE(write_file_bytes("resources/stgseq.data", w.bytes));
  memset(spawn_schedule, 0, sizeof spawn_schedule);
  EXPECT_TRUE(load_stage_schedule());
  EXPECT_TRUE(schedule_is_builtin());
}

TEST_F(ScheduleTest, HostOrderFileLoadsAsGarbage) {
  ASSERT_EQ(mkdir("resources", 0755), 0);
  ASSERT_TRUE(write_file_bytes("resources/stgseq.data", whole_file(false)));
  EXPECT_TRUE(load_stage_schedule());
  EXPECT_NE(spawn_schedule[0][1].trigger_tick, telling_entry(1).trigger_tick);
  EXPECT_NE(spawn_schedule[0][1].pos.x, telling_entry(1).pos.x);
}

TEST_F(ScheduleTest, MissingOrShortFileKeepsTheBuiltInTableWholeAndSaysSo) {
  {
    StdoutCapture out;
    EXPECT_FALSE(load_stage_schedule());  // no resources folder at all
    EXPECT_EQ(out.finish(), "Open Error.\r\n");
  }
  EXPECT_TRUE(schedule_is_builtin());
  ASSERT_EQ(mkdir("resources", 0755), 0);
  const struct {
    size_t length;
    const char* said;
  } cases[] = {
      {0, "Read Error.\r\n"
          "resources/stgseq.data: 0 bytes read, a timetable takes 80000; the built-in timetable is used.\n"},
      {100, "Read Succeed.\r\n"
            "resources/stgseq.data: 100 bytes read, a timetable takes 80000; the built-in timetable is used.\n"},
      {FileBytes - 1, "Read Succeed.\r\n"
                      "resources/stgseq.data: 79999 bytes read, a timetable takes 80000; the built-in timetable is "
                      "used.\n"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(write_file_bytes("resources/stgseq.data", whole_file(true).substr(0, c.length)));
    StdoutCapture out;
    EXPECT_FALSE(load_stage_schedule()) << c.length << " bytes";
    EXPECT_EQ(out.finish(), c.said);
    EXPECT_TRUE(schedule_is_builtin()) << c.length << " bytes";
  }
  // A read that breaks off is a failed read, even with a whole table in hand.
  ASSERT_TRUE(write_file_bytes("resources/stgseq.data", whole_file(true) + std::string(100, 'x')));
  read_limit = FileBytes;
  StdoutCapture out;
  const bool taken = load_stage_schedule();
  read_limit = -1;
  EXPECT_EQ(out.finish(),
            "Read Error.\r\n"
            "resources/stgseq.data: the read broke off after 80000 bytes; the built-in timetable is used.\n");
  EXPECT_FALSE(taken);
  EXPECT_TRUE(schedule_is_builtin());
  reset_stage_state();
  EXPECT_EQ(fire_ticks(0, 100), "10:57/1 100:54/15 ");
}

}  // namespace
