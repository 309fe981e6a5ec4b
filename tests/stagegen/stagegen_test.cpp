// The compiled timetable: the shipped sources give the table the game is
// built with and that its loader reads back; the reverse tool's text
// compiles to the same bytes, also for odd values; the programs' outputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "stage_compile.h"
#include "stage_data.h"
#include "stage_names.h"
#include "stage_source.h"
#include "doc_tables.h"
#include "stage/schedule.h"
#include "temp_dir.h"
#include "timeline.h"

#include <cairo.h>
#include <sys/stat.h>

namespace {

const std::string StageDir = std::string(BRAXEL_SOURCE_DIR) + "/stages";

std::string encoded(const ScheduleTable& table) {
  std::string bytes(ScheduleBytes, '\0');
  encode_schedule(table, (unsigned char*)&bytes[0]);
  return bytes;
}

std::string compile_shipped(ScheduleTable& table) {
  Diagnostics diag;
  std::vector<SourceStage> stages;
  int ok = compile_sources(source_files({StageDir}, &diag), 0, table, &stages, &diag);
  std::string errors;
  for (const std::string& e : diag.errors) errors += e + "\n";
  EXPECT_TRUE(ok) << errors;
  std::string bytes(ScheduleBytes, '\0');
  encode_schedule(table, (unsigned char*)&bytes[0]);
  return bytes;
}

// Every stage's text as the reverse tool prints it, in one source.
std::string dump_text(const ScheduleTable& table) {
  std::string text;
  for (int s = 0; s < ScheduleStages; s++) text += stage_source_text(s, table[s], ScheduleEntries);
  return text;
}

int run(const std::string& command) { return std::system(command.c_str()); }

bool whole_number(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace

class StageData : public TempDirTest {};

TEST_F(StageData, ShippedSourcesAreWhatTheGameIsBuiltWithAndWhatItsLoaderReads) {
  static ScheduleTable table;
  const std::string bytes = compile_shipped(table);
  EXPECT_TRUE(encoded(builtin_schedule) == bytes) << "the built-in table is stale";

  ASSERT_EQ(0, mkdir("resources", 0755));
  ASSERT_TRUE(write_file_bytes("resources/stgseq.data", bytes));
  std::memset(spawn_schedule, 0x55, sizeof spawn_schedule);
  ASSERT_TRUE(load_stage_schedule());
  EXPECT_TRUE(encoded(spawn_schedule) == bytes);

  // A tree that generates its resources writes this same file at build time.
  const std::string built = std::string(BRAXEL_BUILD_DIR) + "/resources/stgseq.data";
  struct stat st;
  if (lstat((std::string(BRAXEL_BUILD_DIR) + "/resources").c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
    EXPECT_TRUE(read_file_bytes(built) == bytes) << built << " differs from the sources";
  }
}

TEST_F(StageData, RecordsAreBigEndianInFieldOrder) {
  static ScheduleTable table;
  std::memset(&table, 0, sizeof table);
  table[1][2] = SpawnEntry{0x01020304, 57, -2, 3, {1.0, 0, 0}, {0, -0.0, 0}, {0, 0, 2.5}, 7, 8, 9};
  const std::string bytes = encoded(table);
  const unsigned char* r = (const unsigned char*)bytes.data() + (1 * ScheduleEntries + 2) * SpawnEntryBytes;
  const unsigned char head[16] = {1, 2, 3, 4, 0, 0, 0, 57, 0xff, 0xff, 0xff, 0xfe, 0, 0, 0, 3};
  EXPECT_EQ(0, std::memcmp(r, head, 16));
  const unsigned char one[8] = {0x3f, 0xf0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(0, std::memcmp(r + 16, one, 8));
  EXPECT_EQ(0x80, r[48]);  // -0.0 keeps its sign bit
  const unsigned char tail[12] = {0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9};
  EXPECT_EQ(0, std::memcmp(r + 88, tail, 12));
  static ScheduleTable back;
  decode_schedule((const unsigned char*)bytes.data(), back);
  EXPECT_TRUE(encoded(back) == bytes);
}

TEST_F(StageData, DumpedShippedStagesCompileToTheSameBytesAndPassTheChecks) {
  static ScheduleTable table;
  const std::string bytes = compile_shipped(table);
  ASSERT_TRUE(write_file_bytes("all.stg", dump_text(table)));
  Diagnostics diag;
  std::vector<SourceStage> stages;
  static ScheduleTable again;
  EXPECT_TRUE(compile_sources({"all.stg"}, 0, again, &stages, &diag)) << (diag.errors.empty() ? "" : diag.errors[0]);
  EXPECT_TRUE(encoded(again) == bytes);
}

TEST_F(StageData, OddValuesSurviveTheRoundTrip) {
  // Values no designer writes but a data file may hold: NaN payloads, -0,
  // infinities, extreme and denormal doubles, the int limits, unknown types,
  // a zero record between used ones, a stage filled to its last entry.
  static ScheduleTable table;
  std::memset(&table, 0, sizeof table);
  const uint64_t nan_bits = 0x7ff8000000000123ull;
  double odd_nan;
  std::memcpy(&odd_nan, &nan_bits, sizeof odd_nan);
  table[0][0] = SpawnEntry{-5, 77, INT32_MIN, INT32_MAX, {odd_nan, -0.0, 1e308}, {INFINITY, -INFINITY, 4.9e-324},
                           {0.1, 1.0 / 3, -123456.789}, -1, INT32_MIN, 65536};
  table[0][2] = SpawnEntry{3, 49, 15, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 14, 0, 0};  // a slot with no picture
  for (int i = 0; i < ScheduleEntries; i++) table[5][i] = SpawnEntry{i, 48, 13, 0, {0, 0, 0.5 * i}, {}, {}, 0, 0, 0};
  table[7][99].lifetime = 1;  // only the last record of a stage used
  const std::string bytes = encoded(table);
  ASSERT_TRUE(write_file_bytes("odd.stg", dump_text(table)));
  Diagnostics diag;
  std::vector<SourceStage> stages;
  static ScheduleTable back;
  EXPECT_TRUE(compile_sources({"odd.stg"}, 1, back, &stages, &diag)) << (diag.errors.empty() ? "" : diag.errors[0]);
  EXPECT_TRUE(encoded(back) == bytes);
}

TEST_F(StageData, DumpGivesBackTheWordsOfTheSource) {
  // Records written as the reverse tool lays them out come back unchanged:
  // types, looks, cues and parameters by their words, not their numbers.
  const std::string records =
      "10     MusicCue        look=TrackBreakingNow pos=0,0,1000\n"
      "100    SoundCue        look=SndFanfare\n"
      "220    MusicCommandCue look=MusicPlay pos=0,0,1000 param1=100\n"
      "290    Spawner         look=Swooper start_age=1 pos=2500,400,2400 vel=-10,-1.5,20\n"
      "                        aux=-1000,240,2400 param1=MantaDown interval=16 lifetime=48\n"
      "340    Hoverer         look=RotorBug start_age=1 pos=-500,120,4800 vel=0,2,0\n";
  ASSERT_TRUE(write_file_bytes("mine.stg", "stage 3\n\n" + records));
  Diagnostics diag;
  std::vector<SourceStage> stages;
  static ScheduleTable table;
  std::memset(&table, 0, sizeof table);
  ASSERT_TRUE(compile_sources({"mine.stg"}, 1, table, &stages, &diag)) << (diag.errors.empty() ? "" : diag.errors[0]);
  const std::string text = stage_source_text(3, table[3], ScheduleEntries);
  EXPECT_EQ(text.substr(text.find("\n\n") + 2), records);
}

// docs/slot-map.md: each single slot with a picture has a name of its own in
// the sources (the ranges are panoramas, which a stage names by number), and
// its roster names each object type by its number.
TEST(StageNames, EachSlotAndTypeOfTheSlotMapHasOneNameThatCompilesBackToIt) {
  int slots = 0, types = 0;
  for (const auto& row : doc_table_rows("slot-map.md", "| Slot | Picture |")) {
    if (!whole_number(row[0]) || row[1] == "free")
      continue;
    const int slot = std::stoi(row[0]);
    const char* name = name_of_value(DomainSlot, slot);
    ASSERT_NE(name, nullptr) << "slot " << slot;
    int back = -1;
    EXPECT_TRUE(value_of_name(DomainSlot, name, &back) && back == slot) << name << " is " << back;
    slots++;
  }
  for (const auto& row : doc_table_rows("slot-map.md", "| Type | Name |")) {
    if (!whole_number(row[0]))
      continue;
    const int type = std::stoi(row[0]);
    int value = -1;
    EXPECT_TRUE(value_of_name(DomainType, row[1].c_str(), &value) && value == type) << row[1] << " is " << value;
    const char* name = name_of_value(DomainType, type);
    EXPECT_EQ(name ? name : "", row[1]);
    types++;
  }
  EXPECT_GT(slots, 60);
  EXPECT_GT(types, 20);
}

// Every sound, music command and track the game names (its header of sound
// names) has the same name in the stage sources, which compiles back to it.
// A word that is no name is answered with the name at most two letters off
// (added, dropped, changed), and with none beyond that.
TEST(StageNames, TheNearestNameIsAtMostTwoLettersOff) {
  const struct {
    const char* word;
    const char* nearest;
  } cases[] = {
      {"Mothershp", "Mothership"},    {"Mothrshp", "Mothership"},     // letters dropped
      {"Motherrship", "Mothership"},  {"Motthersship", "Mothership"}, // letters added
      {"Mothepship", "Mothership"},   {"Mohtership", "Mothership"},   // changed, swapped
      {"Mthrshp", nullptr},           {"Xothrshp", nullptr},
  };
  for (const auto& c : cases) {
    const char* found = nearest_name(DomainType, c.word);
    EXPECT_STREQ(found, c.nearest) << c.word;
  }
}

TEST(StageNames, EachSoundCommandAndTrackOfTheGameHasItsNameInTheSources) {
  const std::string header = read_file_bytes(std::string(BRAXEL_SOURCE_DIR) + "/src/platform/sound_ids.h");
  const struct {
    const char* enumeration;
    int domain;
    int at_least;
  } cases[] = {{"enum SoundId {", DomainSound, 30}, {"enum MusicCommand {", DomainCommand, 5},
               {"enum MusicTrack {", DomainTrack, 15}};
  for (const auto& c : cases) {
    const size_t from = header.find(c.enumeration), to = header.find("};", from);
    ASSERT_NE(std::string::npos, from) << c.enumeration;
    std::istringstream body(header.substr(from, to - from));
    std::string line;
    int named = 0;
    while (std::getline(body, line)) {
      char name[64];
      int value = -1, back = -1;
      if (std::sscanf(line.c_str(), " %63[A-Za-z0-9] = %d", name, &value) != 2 || strstr(name, "Count"))
        continue;
      EXPECT_TRUE(value_of_name(c.domain, name, &back) && back == value) << name << " is " << back;
      const char* own = name_of_value(c.domain, value);
      EXPECT_STREQ(name, own ? own : "") << c.enumeration << " " << value;
      named++;
    }
    EXPECT_GE(named, c.at_least) << c.enumeration;
  }
}

// docs/stages.md: the figures' models, named in the order of their codes
// 0x10001 onward, each compile to their code and back.
TEST(StageNames, TheFiguresModelsAreTheirCodesInTheOrderTheStagesGuideNamesThem) {
  const std::string guide = read_file_bytes(std::string(BRAXEL_SOURCE_DIR) + "/docs/stages.md");
  const size_t from = guide.find("- Models for the figures:"), to = guide.find("(codes 0x10001", from);
  ASSERT_NE(std::string::npos, to);
  int code = 0x10001;
  for (size_t at = guide.find('`', from); at < to; at = guide.find('`', at + 1)) {
    const size_t end = guide.find('`', at + 1);
    const std::string name = guide.substr(at + 1, end - at - 1);
    int value = -1;
    EXPECT_TRUE(value_of_name(DomainModel, name.c_str(), &value) && value == code) << name << " is " << value;
    const char* back = name_of_value(DomainModel, code);
    EXPECT_EQ(name, back ? back : "");
    code++;
    at = end;
  }
  EXPECT_EQ(0x1000E, code) << "the guide names 13 models";
}

TEST_F(StageData, ProgramsRoundTripAFileAndRefuseABrokenSource) {
  static ScheduleTable table;
  const std::string bytes = compile_shipped(table);
  ASSERT_EQ(0, run(std::string(STAGEC_PROGRAM) + " --data first.data --builtin rows.inc " + StageDir));
  EXPECT_TRUE(read_file_bytes("first.data") == bytes);
  EXPECT_NE(std::string::npos, read_file_bytes("rows.inc").find("{290, 49, 15, 1, {2500.0, 400.0, 2400.0}, {-10.0, -1.5, 20.0}"));

  ASSERT_EQ(0, mkdir("split", 0755));
  ASSERT_EQ(0, run(std::string(STAGEDUMP_PROGRAM) + " first.data --split split"));
  ASSERT_EQ(0, run(std::string(STAGEDUMP_PROGRAM) + " first.data > whole.stg"));
  ASSERT_EQ(0, run(std::string(STAGEC_PROGRAM) + " --data split.data split"));
  ASSERT_EQ(0, run(std::string(STAGEC_PROGRAM) + " --data whole.data whole.stg"));
  EXPECT_TRUE(read_file_bytes("split.data") == bytes);
  EXPECT_TRUE(read_file_bytes("whole.data") == bytes);

  // A broken stage: the message names file, line and field; nothing is written.
  std::string text = read_file_bytes("split/stage2.stg");
  const size_t at = text.find("lifetime=126");
  ASSERT_NE(std::string::npos, at);
  text.replace(at, 12, "lifetime=-5");
  ASSERT_TRUE(write_file_bytes("split/stage2.stg", text));
  const int line = 1 + (int)std::count(text.begin(), text.begin() + at, '\n');
  EXPECT_NE(0, run(std::string(STAGEC_PROGRAM) + " --data broken.data split 2> errors.txt"));
  EXPECT_NE(std::string::npos, read_file_bytes("errors.txt").find("split/stage2.stg:" + std::to_string(line) + ": lifetime:"))
      << read_file_bytes("errors.txt");
  EXPECT_TRUE(read_file_bytes("broken.data").empty());

  // A short file is refused rather than guessed at, by its name.
  ASSERT_TRUE(write_file_bytes("short.data", bytes.substr(0, 79999)));
  EXPECT_NE(0, run(std::string(STAGEDUMP_PROGRAM) + " short.data > /dev/null 2> short.txt"));
  EXPECT_EQ("braxel_stagedump: short.data holds 79999 bytes; a timetable is 80000 bytes\n",
            read_file_bytes("short.txt"));
}

TEST_F(StageData, TimelinePictureMarksTheBossAndTheEnd) {
  static ScheduleTable table;
  compile_shipped(table);
  ASSERT_TRUE(draw_timeline(0, table[0], 55, "stage0.png"));
  cairo_surface_t* s = cairo_image_surface_create_from_png("stage0.png");
  ASSERT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(s));
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  EXPECT_GE(w, 1600);
  EXPECT_EQ(600, h);
  // Boss red and a black end line somewhere in the plot.
  int red = 0, black_columns = 0;
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int x = 0; x < w; x++) {
    int black = 0;
    for (int y = 130; y < 470; y++) {
      const uint32_t px = *(const uint32_t*)(data + y * stride + 4 * x);
      const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
      if (r > 200 && g < 40 && b < 40) red++;
      if (r < 10 && g < 10 && b < 10) black++;
    }
    if (black > 300) black_columns++;
  }
  EXPECT_GT(red, 100);
  EXPECT_GE(black_columns, 2);
  // Dark letters: the heading, "Stage 0 ..." above the plot's left end;
  // under the plot, a row of ticks (y 498 to 510) above a row of times, both
  // at the left and for the fallback end at the right edge, beyond the "//"
  // break (stage 0 ends by its cue long after the action).
  const auto dark_ink = [&](int x0, int x1, int y0, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) {
        const uint32_t px = *(const uint32_t*)(data + y * stride + 4 * x);
        if (((px >> 16) & 255) < 80 && ((px >> 8) & 255) < 80 && (px & 255) < 80) ink++;
      }
    return ink;
  };
  EXPECT_GT(dark_ink(90, 400, 10, 40), 200) << "no heading";
  // The heading's letters stand in its own large size: capitals some 16
  // pixels tall, where the labels' are 8.
  int heading_top = -1, heading_bottom = -1;
  for (int y = 0; y < 45; y++)
    if (dark_ink(90, 400, y, y + 1) > 0) {
      if (heading_top < 0) heading_top = y;
      heading_bottom = y;
    }
  EXPECT_GE(heading_bottom - heading_top, 14) << "heading rows " << heading_top << " to " << heading_bottom;
  const struct {
    int x0, x1, y0;
    const char* what;
  } rows[] = {{60, 700, 498, "ticks under the axis"}, {60, 700, 512, "times under the axis"},
              {w - 60, w, 498, "tick of the fallback end"}, {w - 60, w, 512, "time of the fallback end"}};
  for (const auto& r : rows)
    EXPECT_GT(dark_ink(r.x0, r.x1, r.y0, r.y0 + 12), 12) << "no " << r.what;
  cairo_surface_destroy(s);
  release_timeline_fonts();
}

namespace {

// A stage's timeline picture, as RGB pixels.
struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  int rgb(int x, int y, int shift) const { return (int)((px[y * w + x] >> shift) & 255); }
};

Picture timeline_of(int stage, const SpawnEntry* records, int count, const std::string& name) {
  Picture p;
  EXPECT_TRUE(draw_timeline(stage, records, count, name.c_str()));
  cairo_surface_t* s = cairo_image_surface_create_from_png(name.c_str());
  EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(s));
  p.w = cairo_image_surface_get_width(s);
  p.h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  for (int y = 0; y < p.h; y++)
    for (int x = 0; x < p.w; x++) p.px.push_back(*(const uint32_t*)(data + y * stride + 4 * x) & 0xFFFFFF);
  cairo_surface_destroy(s);
  return p;
}

// Stage 0's picture of entries made by hand.
Picture timeline_of(const std::vector<SpawnEntry>& entries, const std::string& name) {
  return timeline_of(0, entries.data(), (int)entries.size(), name);
}

SpawnEntry made_entry(int tick, int type, int look, double x, double y) {
  SpawnEntry e = {};
  e.trigger_tick = tick;
  e.type = type;
  e.look = look;
  e.pos = {x, y, 3000};
  e.interval = 30;
  e.lifetime = 120;
  return e;
}

// The rows of the plot, between the cue strip and the time axis.
const int PlotRowFirst = 130, PlotRowEnd = 470;

// Per column of the plot, how many pixels differ between two pictures of
// one size.
std::vector<int> differences_by_column(const Picture& a, const Picture& b) {
  std::vector<int> count(a.w, 0);
  for (int y = PlotRowFirst; y < PlotRowEnd; y++)
    for (int x = 0; x < a.w; x++) count[x] += a.px[y * a.w + x] != b.px[y * b.w + x];
  return count;
}

}  // namespace

// What an entry adds to the picture stays at its own mark and label: a
// flyer's ring drawn after another entry's label carries no line from that
// label's end, a spawner's label is in the colour of the family it spawns,
// like its marks, and a chain spawner's band runs over its span.
TEST_F(StageData, TimelineEntriesDrawOnlyAtTheirOwnMarks) {
  // A cue late in the stage fixes the scale of every picture (the plot runs
  // to the last entry); the heading, which counts the entries, lies above
  // the plot.
  const SpawnEntry cue = made_entry(3900, ContactCue, 0, 0, 0);
  const SpawnEntry end = made_entry(4000, StageEndCue, 0, 0, 0);
  const SpawnEntry first = made_entry(1000, Swooper, 0, -300, 100);
  const SpawnEntry second = made_entry(3000, Swooper, 0, 300, 100);
  const Picture alone = timeline_of({cue, end}, "alone.png");
  const Picture one = timeline_of({first, cue, end}, "one.png");
  const Picture both = timeline_of({first, second, cue, end}, "both.png");
  ASSERT_EQ(one.w, both.w);
  // The second ring's left edge: the first column of the change in which
  // the change is a ring's side, several pixels tall (a stray line across
  // the plot is thinner than that). Nothing changes left of it.
  const std::vector<int> change = differences_by_column(one, both);
  int ring_left = 0;
  while (ring_left < both.w && change[ring_left] < 5) ring_left++;
  ASSERT_LT(ring_left, both.w) << "the second ring is not drawn";
  int stray = 0;
  for (int x = 0; x + 3 < ring_left; x++) stray += change[x];
  EXPECT_EQ(0, stray) << "pixels changed left of the second ring, which starts at column " << ring_left;

  // The spawned family's hue (road objects, brown) on every saturated pixel
  // the spawner adds: its marks and its label. One mark per spawn: every
  // 200 ticks for 800, five, in the row where the marks are thickest.
  SpawnEntry spawns = made_entry(2000, Spawner, BigObstacle, 0, 352);
  spawns.interval = 200;
  spawns.lifetime = 800;
  const Picture spawner = timeline_of({spawns, cue, end}, "spawner.png");
  ASSERT_EQ(alone.w, spawner.w);
  int saturated = 0;
  double low = 360, high = 0;
  std::vector<int> in_row(spawner.h, 0);
  for (int y = PlotRowFirst; y < PlotRowEnd; y++)
    for (int x = 0; x < spawner.w; x++) {
      if (spawner.px[y * spawner.w + x] == alone.px[y * alone.w + x]) continue;
      const double r = spawner.rgb(x, y, 16), g = spawner.rgb(x, y, 8), b = spawner.rgb(x, y, 0);
      const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
      if (hi - lo < 0.4 * hi) continue;
      double hue = hi == r   ? 60 * (g - b) / (hi - lo)
                   : hi == g ? 120 + 60 * (b - r) / (hi - lo)
                             : 240 + 60 * (r - g) / (hi - lo);
      if (hue < 0) hue += 360;
      low = std::min(low, hue);
      high = std::max(high, hue);
      saturated++;
      in_row[y]++;
    }
  EXPECT_GT(saturated, 50);
  EXPECT_LT(high - low, 20) << "hues from " << low << " to " << high;
  const int marks_row = (int)(std::max_element(in_row.begin(), in_row.end()) - in_row.begin());
  int marks = 0;
  bool in_mark = false;
  for (int x = 0; x < spawner.w; x++) {
    const int r = spawner.rgb(x, marks_row, 16), g = spawner.rgb(x, marks_row, 8), b = spawner.rgb(x, marks_row, 0);
    const bool brown = r > g + 40 && g > b + 20 && spawner.px[marks_row * spawner.w + x] != alone.px[marks_row * alone.w + x];
    if (brown && !in_mark) marks++;
    in_mark = brown;
  }
  EXPECT_EQ(5, marks) << "in row " << marks_row;

  // A chain spawner's band runs right from its start over its span: in the
  // row where it changes the picture most, twice the span reaches twice as
  // far (its mark at the start included in both).
  const auto band_reach = [&](int span) {
    SpawnEntry chain = made_entry(1000, ChainSpawner, 0, 0, 100);
    chain.lifetime = span;
    const Picture p = timeline_of({chain, cue, end}, "chain" + std::to_string(span) + ".png");
    int best = 0, reach = 0;
    for (int y = PlotRowFirst; y < PlotRowEnd; y++) {
      int changed = 0, first = -1, last = -1;
      for (int x = 0; x < p.w; x++)
        if (p.px[y * p.w + x] != alone.px[y * alone.w + x]) {
          changed++;
          if (first < 0) first = x;
          last = x;
        }
      if (changed > best) best = changed, reach = last - first;
    }
    return reach;
  };
  const int short_reach = band_reach(800), long_reach = band_reach(1600);
  EXPECT_GT(short_reach, 100);
  EXPECT_NEAR((double)long_reach / short_reach, 2.0, 0.2) << short_reach << " and " << long_reach << " pixels";
  release_timeline_fonts();
}

// A boss stands out as a red diamond on its dashed line, where every other
// entry is a round mark: beside the line, the mark is widest at its centre
// row and gone five pixels above and below it at six pixels out, where a
// round mark of its size would still be red.
TEST_F(StageData, TimelineBossIsADiamond) {
  const SpawnEntry cue = made_entry(3900, ContactCue, 0, 0, 0);
  const SpawnEntry end = made_entry(4000, StageEndCue, 0, 0, 0);
  const SpawnEntry boss = made_entry(2000, Mothership, 0, 0, 100);
  const Picture alone = timeline_of({cue, end}, "alone.png");
  const Picture with_boss = timeline_of({boss, cue, end}, "boss.png");
  ASSERT_EQ(alone.w, with_boss.w);
  // The dashed line: the middle of the columns with the most change.
  const std::vector<int> change = differences_by_column(alone, with_boss);
  const int most = *std::max_element(change.begin(), change.end());
  ASSERT_GT(most, 100) << "no dashed line";
  const int line_x = (int)((std::find(change.begin(), change.end(), most) - change.begin()) +
                           (change.rend() - std::find(change.rbegin(), change.rend(), most) - 1)) / 2;
  const auto red = [&](int x, int y) {
    return with_boss.rgb(x, y, 16) > with_boss.rgb(x, y, 8) + 80 && with_boss.px[y * with_boss.w + x] != alone.px[y * alone.w + x];
  };
  // The mark's centre row: halfway between its top and bottom left of the
  // line.
  int top = -1, bottom = -1;
  for (int y = PlotRowFirst; y < PlotRowEnd; y++)
    for (int x = line_x - 12; x < line_x - 2; x++)
      if (red(x, y)) {
        if (top < 0) top = y;
        bottom = y;
      }
  ASSERT_GE(bottom - top, 8) << "no mark beside the line";
  const int centre = (top + bottom) / 2;
  EXPECT_TRUE(red(line_x - 6, centre)) << "at the centre row, six pixels out";
  EXPECT_FALSE(red(line_x - 6, centre - 5)) << "above the centre row: a round mark";
  EXPECT_FALSE(red(line_x - 6, centre + 5)) << "below the centre row: a round mark";
  release_timeline_fonts();
}

// The legend's dots: in the row that crosses the most of them, each run of
// one colour, not white, 6 to 12 pixels long (wider than any stroke of the
// labels' letters), by its left edge and the name of its colour.
struct LegendDot {
  int x;
  std::string colour;
};

std::vector<LegendDot> legend_dots(const Picture& p) {
  const auto name_of = [](int r, int g, int b) -> std::string {
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi - lo < 30) return hi < 110 ? "grey" : "light grey";
    if (g > r + 60 && g > b + 60) return "green";
    if (b > r + 100 && b > g + 60) return "blue";
    if (b > r + 40 && g > r + 20) return "grey blue";
    if (r > 180 && b > 120 && g < 80) return "magenta";
    if (r > 180 && g < 60) return "red";
    if (r > 180 && g > 150 && b < 40) return "gold";
    if (r > 180 && g > 100 && b < 40) return "orange";
    if (r > 110 && g > 70 && b < 60) return "brown";
    return "other";
  };
  std::vector<LegendDot> best;
  for (int y = p.h - 40; y < p.h; y++) {
    std::vector<LegendDot> dots;
    for (int x = 0; x < p.w;) {
      int run = 1;
      const auto near = [&](int a, int b) {
        for (int shift : {0, 8, 16})
          if (std::abs(p.rgb(a, y, shift) - p.rgb(b, y, shift)) > 12) return false;
        return true;
      };
      while (x + run < p.w && near(x, x + run)) run++;
      const bool white = p.rgb(x, y, 0) > 240 && p.rgb(x, y, 8) > 240 && p.rgb(x, y, 16) > 240;
      if (run >= 6 && run <= 12 && !white)
        dots.push_back({x, name_of(p.rgb(x, y, 16), p.rgb(x, y, 8), p.rgb(x, y, 0))});
      x += run;
    }
    if (dots.size() > best.size()) best = dots;
  }
  return best;
}

// The legend under the plot gives each family its dot in the family's
// colour, before its label: figures green, road objects brown, enemy shots
// magenta, flyers orange, bosses red, items gold, scenery grey blue, spawner
// spans blue, cues grey (docs/stages.md names the families' colours).
TEST_F(StageData, TimelineLegendDotsAreInTheirFamiliesColours) {
  const SpawnEntry cue = made_entry(3900, ContactCue, 0, 0, 0);
  const SpawnEntry end = made_entry(4000, StageEndCue, 0, 0, 0);
  const Picture p = timeline_of({cue, end}, "legend.png");
  std::vector<std::string> colours;
  for (const LegendDot& d : legend_dots(p)) colours.push_back(d.colour);
  const std::vector<std::string> expected = {"green", "brown", "magenta", "orange", "red",
                                             "gold", "grey blue", "blue", "grey"};
  EXPECT_EQ(colours, expected);
  release_timeline_fonts();
}

// Each label ends clear of the next family's dot: a few columns left of every
// dot but the first are white all down the legend.
TEST_F(StageData, TimelineLegendLabelsEndBeforeTheNextDot) {
  const SpawnEntry cue = made_entry(3900, ContactCue, 0, 0, 0);
  const SpawnEntry end = made_entry(4000, StageEndCue, 0, 0, 0);
  const Picture p = timeline_of({cue, end}, "legend.png");
  const std::vector<LegendDot> dots = legend_dots(p);
  ASSERT_EQ(dots.size(), 9u);
  for (size_t i = 1; i < dots.size(); i++) {
    int inked = 0;
    for (int y = p.h - 30; y < p.h; y++)
      for (int x = dots[i].x - 10; x < dots[i].x - 4; x++)
        inked += p.rgb(x, y, 0) < 200 || p.rgb(x, y, 8) < 200 || p.rgb(x, y, 16) < 200;
    EXPECT_EQ(inked, 0) << "left of the " << dots[i].colour << " dot";
  }
  release_timeline_fonts();
}

// A cue whose sound has no name is labelled with its number: two such cues
// differ in their labels in the cue strip, and nowhere else.
TEST_F(StageData, TimelineCueWithoutANameShowsItsNumber) {
  const SpawnEntry cue = made_entry(3900, ContactCue, 0, 0, 0);
  const SpawnEntry end = made_entry(4000, StageEndCue, 0, 0, 0);
  const Picture first = timeline_of({made_entry(1000, SoundCue, 200, 0, 0), cue, end}, "200.png");
  const Picture second = timeline_of({made_entry(1000, SoundCue, 201, 0, 0), cue, end}, "201.png");
  ASSERT_EQ(first.w, second.w);
  int in_strip = 0, elsewhere = 0;
  for (int y = 0; y < first.h; y++)
    for (int x = 0; x < first.w; x++)
      if (first.px[y * first.w + x] != second.px[y * second.w + x]) (y < PlotRowFirst ? in_strip : elsewhere)++;
  EXPECT_GT(in_strip, 5) << "the labels 200 and 201 look the same";
  EXPECT_EQ(elsewhere, 0);
  release_timeline_fonts();
}

// The dragon's ride (stage 4 is the stage it flies in) is one faint red band
// with two dark red marks across the plot; a stage without it has neither.
// A stage the attract demonstration plays has the blue bar of what it plays
// under the plot.
// Stage 7's picture shades the times the all-clear messages show: the
// congratulations from 360 to 1500 and "Advanced mission" from 1560 to 1760
// (docs/stages.md), two bands down the whole plot whose widths and gap keep
// those proportions. Without the last-stage contact there are none.
TEST_F(StageData, TimelinePictureShadesTheAllClearMessages) {
  static ScheduleTable table;
  Diagnostics diag;
  std::vector<SourceStage> sources;
  ASSERT_TRUE(compile_sources(source_files({StageDir}, &diag), 0, table, &sources, &diag));
  int count = 0;
  for (const SourceStage& source : sources)
    if (source.stage == 7) count = (int)source.entries.size();
  ASSERT_GT(count, 0);
  std::vector<SpawnEntry> quiet(table[7], table[7] + count);
  for (SpawnEntry& e : quiet)
    if (e.type == ContactCue) e.look = 0;
  const Picture shaded = timeline_of(7, table[7], count, "stage7.png");
  const Picture plain = timeline_of(7, quiet.data(), count, "stage7-quiet.png");
  ASSERT_EQ(shaded.w, plain.w);
  // Columns that differ down most of the plot; a label differs in a few rows.
  std::vector<std::pair<int, int>> bands;  // first column, width
  for (int x = 0; x < shaded.w; x++) {
    int differ = 0;
    for (int y = PlotRowFirst; y < PlotRowEnd; y++)
      differ += shaded.px[y * shaded.w + x] != plain.px[y * plain.w + x];
    if (differ > (PlotRowEnd - PlotRowFirst) / 2) {
      if (!bands.empty() && bands.back().first + bands.back().second == x)
        bands.back().second++;
      else
        bands.push_back({x, 1});
    }
  }
  ASSERT_EQ(bands.size(), 2u);
  const double congratulations = bands[0].second, advanced = bands[1].second;
  const double gap = bands[1].first - (bands[0].first + bands[0].second);
  EXPECT_NEAR(congratulations / advanced, 1140.0 / 200, 0.6);
  EXPECT_NEAR(gap / advanced, 60.0 / 200, 0.1);
  release_timeline_fonts();
}

TEST_F(StageData, TimelinePictureMarksTheDragonsRideOnlyWhereItFlies) {
  static ScheduleTable table;
  Diagnostics diag;
  std::vector<SourceStage> sources;
  ASSERT_TRUE(compile_sources(source_files({StageDir}, &diag), 0, table, &sources, &diag));
  const auto entries = [&](int stage) {
    for (const SourceStage& source : sources)
      if (source.stage == stage) return (int)source.entries.size();
    return 0;
  };
  // Stage 4 also from its dragon's row on: the ride is marked when it is the
  // first row too.
  int dragon_row = 0;
  while (dragon_row < entries(4) && table[4][dragon_row].type != TrailBoss) dragon_row++;
  ASSERT_LT(dragon_row, entries(4));
  const struct {
    int stage;
    int from;
    bool dragon;
    bool demonstrated;
  } cases[] = {{4, 0, true, false}, {4, dragon_row, true, false}, {0, 0, false, true}, {6, 0, false, false}};
  for (const auto& c : cases) {
    const std::string name = "stage" + std::to_string(c.stage) + "-" + std::to_string(c.from) + ".png";
    const Picture picture = timeline_of(c.stage, table[c.stage] + c.from, entries(c.stage) - c.from, name);
    const int w = picture.w;
    const auto rgb = [&](int x, int y, int shift) { return picture.rgb(x, y, shift); };
    // The band, at a height of the plot where nothing else is drawn: the
    // longest run of columns of its faint red (the grid's lines through it
    // included); an edge of some other red line is a column or two.
    const auto faint_red = [&](int x, int y) {
      const int r = rgb(x, y, 16), g = rgb(x, y, 8), b = rgb(x, y, 0);
      return r > 225 && r - g >= 10 && r - g <= 20 && std::abs(g - b) < 3;
    };
    int band = 0, band_end = 0, run = 0;
    for (int x = 0; x < w; x++) {
      run = faint_red(x, 150) ? run + 1 : 0;
      if (run > band) band = run, band_end = x;
    }
    // The marks: reddish all the way down the plot, one or two columns each.
    std::vector<int> marks;
    bool in_mark = false;
    for (int x = 0; x < w; x++) {
      int red = 0;
      for (int y = 130; y < 470; y++)
        if (rgb(x, y, 16) - rgb(x, y, 8) > 60 && rgb(x, y, 16) - rgb(x, y, 0) > 60) red++;
      if (red > 250 && !in_mark) marks.push_back(x);
      in_mark = red > 250;
    }
    if (c.dragon) {
      EXPECT_GT(band, 500) << name;
    } else {
      EXPECT_LT(band, 20) << name;
    }
    ASSERT_EQ(c.dragon ? 2u : 0u, marks.size()) << name;
    // The shaded blasts lie within the ride, between boarding and coming back.
    if (c.dragon) {
      EXPECT_LT(marks[0], band_end - band + 1) << name;
      EXPECT_GT(marks[1], band_end) << name;
      EXPECT_FALSE(faint_red(marks[0] - 3, 150)) << name << ": shaded before the boarding";
    }
    // The demonstration's bar: the longest run of its blue in the rows just
    // under the plot.
    int bar = 0;
    for (int y = 470; y < 482; y++) {
      run = 0;
      for (int x = 0; x < w; x++) {
        const int r = rgb(x, y, 16), g = rgb(x, y, 8), b = rgb(x, y, 0);
        run = b > 200 && r < 120 && g > 130 && g < 175 ? run + 1 : 0;
        bar = std::max(bar, run);
      }
    }
    if (c.demonstrated) {
      EXPECT_GT(bar, 100) << name;
    } else {
      EXPECT_EQ(0, bar) << name;
    }
  }
  release_timeline_fonts();
}
