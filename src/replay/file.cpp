/*
 * Reads, checks and writes replay files: an 88-byte little-endian header at fixed offsets, a world
 * section of named, sized globals, a byte stream of controls runs, and a CRC-32 of everything
 * before it at the end. Writing goes through encode_replay_start for the header and world, then
 * encode_run once per run. Reading goes through decode_replay, which refuses a file at its first
 * fault and only then hands out pointers into the caller's bytes, or through read_replay_header,
 * which streams a file on disk to check its header and checksum alone. After decoding,
 * put_recorded_world puts the world in place, and a RunCursor from start_runs yields one controls
 * byte per tick through next_tick_code. Each refusal formats its reason with refuse_replay and
 * returns 0.
 */
#include "replay/file.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "prefs/prefs.h"
#include "prefs/printable.h"

namespace {

// The first ReplayMagicBytes of every file. read_head also compares a short file against the start
// of it, to tell a truncated replay from some other file.
const unsigned char ReplayMagic[ReplayMagicBytes] = {'B', 'R', 'X', 'R', 'E', 'P', 'L', 'Y'};
// Room for a name from a file, quoted (a control byte takes four): its
// first 64 bytes or so, cut with "..." after.
const int QuotedNameBytes = 4 * 64 + 4;
// Bounds that check_header applies to the start values; a file outside them is refused as damaged.
const int MaxStartLives = 999;
const double MaxStartDifficulty = 1000.0;
// 9999-12-31 23:59:59 UTC: every date that prints in four digits.
const int64_t LastDate = 253402300799LL;
// Run lengths are stored seven bits per byte, lowest group first, with a set top bit meaning
// another byte follows. Four bytes carry any length below 2^28, which covers MaxReplayTicks.
const int LengthBits = 7;
const int MaxLengthBytes = 4;

// Offsets of the header fields.
enum HeaderAt {
  // Each field is little-endian at a fixed offset. The offsets run without gaps from the version,
  // just after the mark, to the gameplay version, which ends at byte 88 (ReplayHeaderBytes).
  VersionAt = 8, EndingAt = 12, StartStageAt = 16, StartLivesAt = 20, StartCoinsAt = 24,
  RandomAt = 28, DifficultyAt = 32, TimetableAt = 40, FinalScoreAt = 48, FinalStageAt = 52,
  TicksAt = 56, RunCountAt = 60, DateAt = 64, WorldCountAt = 72, WorldBytesAt = 76,
  RunsBytesAt = 80, GameplayAt = 84
};

struct CrcTable {
  uint32_t entry[256];
};

// Builds at compile time the 256-entry lookup for the CRC-32 that replay_checksum computes. Each
// entry is its byte index put through eight shift-and-xor steps, so checksum_more can then take a
// whole byte per step.
constexpr CrcTable make_crc_table() {
  CrcTable t = {};
  for (uint32_t n = 0; n < 256; n++) {
    uint32_t c = n;
    for (int k = 0; k < 8; k++)
      c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t.entry[n] = c;
  }
  return t;
}
constexpr CrcTable crc_table = make_crc_table();

// Writes the least significant byte first: 0x01020304 becomes the bytes 04 03 02 01, which get_u32
// reads back by shifting in from the last byte down.
void put_u32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; i++)
    p[i] = static_cast<unsigned char>(v >> (8 * i));
}

void put_u64(unsigned char* p, uint64_t v) {
  for (int i = 0; i < 8; i++)
    p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// How many globals of the world a replay carries.
uint32_t recorded_global_count() {
  uint32_t n = 0;
  // Only globals whose role is Recorded count; this is the number written to the header's world
  // count and checked against it.
  for (int i = 0; i < world_global_count(); i++)
    n += world_global_role(i) == Recorded;
  return n;
}

uint32_t get_u32(const unsigned char* p) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; i--)
    v = (v << 8) | p[i];
  return v;
}

uint64_t get_u64(const unsigned char* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; i--)
    v = (v << 8) | p[i];
  return v;
}

// Reinterprets the same 32 bits, so 0xFFFFFFFF in the file reads as -1; check_header then refuses
// negative values where its ranges exclude them.
int32_t get_i32(const unsigned char* p) { return static_cast<int32_t>(get_u32(p)); }

// The difficulty travels as its raw 64-bit pattern. memcpy moves the bits without conversion, so a
// value round-trips exactly, and a NaN or infinity from a file comes through to be refused by
// check_header.
double double_of(uint64_t bits) {
  double d;
  memcpy(&d, &bits, sizeof d);
  return d;
}

uint64_t bits_of(double d) {
  uint64_t bits;
  memcpy(&bits, &d, sizeof bits);
  return bits;
}

// Whether the bytes from p may hold a run, and the run read: its code and
// length, and the bytes it took.
int read_run(const unsigned char* p, const unsigned char* end, int* code, int* length) {
  // Returns 0 when the bytes end before the code or before a length byte without its top bit, or
  // when a fifth length byte would be needed. Example: code 5 with length 300 is stored as 05 AC
  // 02. 0xAC gives 0x2C with more to come, and 0x02 adds 2 << 7, for 300; the run took 3 bytes. A
  // length of 0 decodes here, and the callers refuse it.
  if (p >= end)
    return 0;
  *code = p[0];
  uint32_t value = 0;
  for (int i = 0; i < MaxLengthBytes; i++) {
    if (p + 1 + i >= end)
      return 0;
    const unsigned char b = p[1 + i];
    value |= static_cast<uint32_t>(b & 0x7F) << (LengthBits * i);
    if ((b & 0x80) == 0) {
      *length = static_cast<int>(value);
      return 2 + i;
    }
  }
  return 0;
}

// A double with as many digits as tell it apart from every other ("1000"
// and "1000.0000000001" both as they are).
void print_exactly(double d, char* out, size_t size) {
  // Tries 1 to 17 significant digits and stops at the first that reads back as the same double; 17
  // digits suffice for any finite double. A NaN never compares equal, so it is left in its
  // 17-digit form.
  for (int digits = 1; digits <= 17; digits++) {
    snprintf(out, size, "%.*g", digits, d);
    if (strtod(out, nullptr) == d)
      return;
  }
}

// Checks every header field against the ranges the game can produce. It returns 0 with the first
// field that is out of range described in error.
int check_header(const ReplayHeader* h, char* error, int size) {
  if (h->ending < 1 || h->ending > LastReplayEnding)
    return refuse_replay(error, size, "is damaged: its ending code %d is unknown", h->ending);
  if (h->start_stage < 0 || h->start_stage > 7)
    return refuse_replay(error, size, "is damaged: its starting stage %d is not 0 to 7", h->start_stage);
  if (h->final_stage < 0 || h->final_stage > 7)
    return refuse_replay(error, size, "is damaged: its last stage %d is not 0 to 7", h->final_stage);
  if (h->start_lives < 1 || h->start_lives > MaxStartLives)
    return refuse_replay(error, size, "is damaged: its starting lives %d are not 1 to %d", h->start_lives,
                  MaxStartLives);
  if (h->start_coins < 0 || h->start_coins > MaxCoins)
    return refuse_replay(error, size, "is damaged: its starting coins %d are not 0 to %d", h->start_coins,
                         MaxCoins);
  // isfinite comes first because a NaN fails both comparisons with the bounds and would otherwise
  // pass.
  if (!std::isfinite(h->start_difficulty) || h->start_difficulty < 0.0 ||
      h->start_difficulty > MaxStartDifficulty) {
    char given[32];
    print_exactly(h->start_difficulty, given, sizeof given);
    return refuse_replay(error, size, "is damaged: its starting difficulty %s is not 0 to %g", given,
                         MaxStartDifficulty);
  }
  if (h->final_score < 0)
    return refuse_replay(error, size, "is damaged: its final score %d is negative", h->final_score);
  if (h->ticks < 1 || h->ticks > MaxReplayTicks)
    return refuse_replay(error, size, "is damaged: its tick count %d is not 1 to %d", h->ticks,
                  MaxReplayTicks);
  // run_count may not exceed ticks, because every run lasts at least one tick.
  if (h->run_count < 1 || h->run_count > MaxReplayRuns || h->run_count > h->ticks)
    return refuse_replay(error, size, "is damaged: its %d runs of controls do not fit its %d ticks",
                  h->run_count, h->ticks);
  if (h->date < 0 || h->date > LastDate)
    return refuse_replay(error, size, "is damaged: its date %lld is out of range",
                  static_cast<long long>(h->date));
  return 1;
}

// The world section against this build's recorded globals, one by one,
// in table order: the same names and sizes.
int check_world_layout(const unsigned char* p, long bytes, uint32_t count, char* error, int size) {
  // The count from the header must equal this build's count of Recorded globals before any entry
  // is read.
  const uint32_t recorded = recorded_global_count();
  if (count != recorded)
    return refuse_replay(error, size,
                         "was recorded by another build of the game: its world has %u globals, this "
                         "build's %u",
                         count, recorded);
  const unsigned char* const end = p + bytes;
  int k = 0;
  for (int i = 0; i < world_global_count(); i++) {
    if (world_global_role(i) != Recorded)
      continue;
    const char* name = world_global_name(i);
    const int name_bytes = static_cast<int>(strlen(name));
    const int global_bytes = world_global_carried_size(i);
    // Each entry is a one-byte name length, the name, a four-byte size, and then the global's
    // bytes. The first test makes p[0] readable, and the second makes sure the name and size fit
    // before get_u32 reads the size.
    if (end - p < 1 || end - p < 1 + p[0] + 4)
      return refuse_replay(error, size, "is damaged: its world ends inside global %d", k);
    const int stored_name_bytes = p[0];
    const uint32_t stored_bytes = get_u32(p + 1 + stored_name_bytes);
    // Name and size must both match this build's global at the same position. The stored name
    // comes from the file, so it is made printable before it goes into the message.
    if (stored_name_bytes != name_bytes || memcmp(p + 1, name, name_bytes) != 0 ||
        stored_bytes != static_cast<uint32_t>(global_bytes)) {
      char stored_name[QuotedNameBytes];
      printable_text(p + 1, static_cast<size_t>(stored_name_bytes), stored_name, sizeof stored_name);
      return refuse_replay(error, size,
                           "was recorded by another build of the game: global %d of its world is %s of "
                           "%u bytes, this build's is %s of %d bytes",
                           k, stored_name, stored_bytes, name, global_bytes);
    }
    // name_bytes equals the stored length here, so this steps past the stored name and its size.
    p += 1 + name_bytes + 4;
    if (end - p < global_bytes)
      return refuse_replay(error, size, "is damaged: its world ends inside %s", name);
    p += global_bytes;
    k++;
  }
  // Bytes left after the last recorded global mean the section is larger than the one this build
  // writes.
  if (p != end)
    return refuse_replay(error, size, "is damaged: its world is %ld bytes, this build's %d", bytes,
                         world_section_bytes());
  return 1;
}

// Walks exactly run_count runs and refuses an unreadable run, a code no controls make, or a length
// below 1; it stops as soon as the running total passes ticks. Afterwards the runs must have used
// every byte of the section and summed to exactly ticks. Runs of 3 and 4 ticks pass under a header
// of 7 ticks and are refused under 8.
int check_runs(const unsigned char* p, const ReplayHeader* h, char* error, int size) {
  const unsigned char* const end = p + h->runs_bytes;
  long total = 0;
  for (int r = 0; r < h->run_count; r++) {
    int code = 0;
    int length = 0;
    const int used = read_run(p, end, &code, &length);
    if (used == 0)
      return refuse_replay(error, size, "is damaged: its controls end inside run %d of %d", r + 1,
                    h->run_count);
    PlayerControls c;
    if (!controls_of_code(code, &c))
      return refuse_replay(error, size, "is damaged: run %d holds the controls byte 0x%02x", r + 1, code);
    if (length < 1)
      return refuse_replay(error, size, "is damaged: run %d is %d ticks long", r + 1, length);
    total += length;
    if (total > h->ticks)
      return refuse_replay(error, size, "is damaged: its runs of controls last past its %d ticks",
                    h->ticks);
    p += used;
  }
  if (p != end)
    return refuse_replay(error, size, "is damaged: %ld bytes follow its last run of controls",
                  static_cast<long>(end - p));
  if (total != h->ticks)
    return refuse_replay(error, size, "is damaged: its runs of controls last %ld of its %d ticks", total,
                  h->ticks);
  return 1;
}

// The header's own checks: the mark, the version, and the sizes it gives
// against the file's length; fills in h (its values not yet checked) and
// the bytes the checksum covers. head holds the first head_bytes bytes of a
// file of length bytes.
int read_head(const unsigned char* head, long head_bytes, long length, ReplayHeader* h, long* body,
              char* error, int size) {
  // A file shorter than the mark is called truncated only when all its bytes agree with the start
  // of the mark; otherwise it is not a replay at all.
  if (head_bytes < ReplayMagicBytes) {
    if (head_bytes > 0 && memcmp(head, ReplayMagic, static_cast<size_t>(head_bytes)) == 0)
      return refuse_replay(error, size, "is truncated: %ld bytes, a replay's header alone is %d", length,
                    ReplayHeaderBytes);
    return refuse_replay(error, size, "is not a replay: it is %ld bytes long", length);
  }
  if (memcmp(head, ReplayMagic, ReplayMagicBytes) != 0)
    return refuse_replay(error, size, "is not a replay: it does not start with BRXREPLY");
  if (head_bytes < VersionAt + 4)
    return refuse_replay(error, size, "is truncated: %ld bytes, a replay's header alone is %d", length,
                  ReplayHeaderBytes);
  // Version 1 gets its own message so an older file is named as such; any other mismatch reports
  // the number found.
  const uint32_t version = get_u32(head + VersionAt);
  if (version == 1)
    return refuse_replay(error, size,
                         "was recorded by an earlier format of replays (version 1); this program reads "
                         "version %d",
                         ReplayVersion);
  if (version != static_cast<uint32_t>(ReplayVersion))
    return refuse_replay(error, size, "is a replay of version %u; this program reads version %d", version,
                  ReplayVersion);
  if (head_bytes < ReplayHeaderBytes)
    return refuse_replay(error, size, "is truncated: %ld bytes, a replay's header alone is %d", length,
                  ReplayHeaderBytes);
  // The two sizes are added as 64-bit values, so large values cannot wrap around. Example: a
  // 100-byte world and 30 bytes of runs give a whole file of 88 + 100 + 30 + 4 = 222 bytes, with
  // the checksum in its last 4.
  const uint32_t world_bytes = get_u32(head + WorldBytesAt);
  const uint32_t runs_bytes = get_u32(head + RunsBytesAt);
  const uint64_t whole = static_cast<uint64_t>(ReplayHeaderBytes) + world_bytes + runs_bytes +
                         ReplayChecksumBytes;
  if (whole > static_cast<uint64_t>(MaxReplayFileBytes))
    return refuse_replay(error, size, "is damaged: its header gives sizes no replay has");
  // The file's length must equal the computed size exactly: fewer bytes means truncation, more
  // means damage.
  if (static_cast<uint64_t>(length) < whole)
    return refuse_replay(error, size, "is truncated: %ld bytes of the %llu its header gives", length,
                  static_cast<unsigned long long>(whole));
  if (static_cast<uint64_t>(length) > whole)
    return refuse_replay(error, size, "is damaged: it has %llu bytes more than its header gives",
                         static_cast<unsigned long long>(length - whole));
  *body = static_cast<long>(whole) - ReplayChecksumBytes;
  // In the example above, body is 218, the bytes the checksum covers. The fields are copied here
  // unchecked; their ranges are checked by check_header once the checksum has matched.
  h->ending = get_i32(head + EndingAt);
  h->start_stage = get_i32(head + StartStageAt);
  h->start_lives = get_i32(head + StartLivesAt);
  h->start_coins = get_i32(head + StartCoinsAt);
  h->random_state = get_u32(head + RandomAt);
  h->start_difficulty = double_of(get_u64(head + DifficultyAt));
  h->timetable = get_u64(head + TimetableAt);
  h->final_score = get_i32(head + FinalScoreAt);
  h->final_stage = get_i32(head + FinalStageAt);
  h->ticks = get_i32(head + TicksAt);
  h->run_count = get_i32(head + RunCountAt);
  h->date = static_cast<int64_t>(get_u64(head + DateAt));
  // world_bytes is not kept in the header; decode_replay reads it again from the file.
  h->runs_bytes = static_cast<int32_t>(runs_bytes);
  h->gameplay = get_i32(head + GameplayAt);
  return 1;
}

// The checksum is split into start, more and end so that read_replay_header can feed it a file
// chunk by chunk; replay_checksum does all three over one buffer.
uint32_t checksum_start() { return 0xFFFFFFFFu; }

uint32_t checksum_more(uint32_t c, const unsigned char* data, long n) {
  for (long i = 0; i < n; i++)
    c = crc_table.entry[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c;
}

uint32_t checksum_end(uint32_t c) { return c ^ 0xFFFFFFFFu; }

}  // namespace

// Always returns 0, so callers can write return refuse_replay(...) or ok = refuse_replay(...).
// vsnprintf cuts the message to fit size.
int refuse_replay(char* error, int size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsnprintf(error, static_cast<size_t>(size), format, args);
  va_end(args);
  return 0;
}

// Only these three endings mean the game was recorded to its end; a full recording or the tick
// limit counts as incomplete.
int replay_complete(const ReplayHeader* h) {
  return h->ending == EndedGameOver || h->ending == EndedToTitle ||
         h->ending == EndedProgramClosed;
}

const char* replay_ending_name(int ending) {
  static const char* const names[] = {"?", "game over", "back to the title", "program closed",
                                      "recording full", "tick limit"};
  // Index 0 holds "?" and serves any ending outside 1 to LastReplayEnding.
  return ending >= 1 && ending <= LastReplayEnding ? names[ending] : names[0];
}

void replay_date(const ReplayHeader* h, char* out, int size) {
  // "?" is written first, so out holds something if localtime cannot convert the date.
  snprintf(out, static_cast<size_t>(size), "?");
  const time_t t = static_cast<time_t>(h->date);
  const struct tm* local = localtime(&t);
  if (local != nullptr)
    strftime(out, static_cast<size_t>(size), "%Y-%m-%d %H:%M", local);
}

void describe_replay(const ReplayHeader* h, char* out, int size) {
  char date[32];
  replay_date(h, date, sizeof date);
  snprintf(out, static_cast<size_t>(size),
           "recorded %s: stage %d to stage %d, score %d in %d ticks (%s%s); replay version %d, "
           "gameplay %d",
           date, h->start_stage, h->final_stage, h->final_score, h->ticks, replay_ending_name(h->ending),
           replay_complete(h) ? "" : ", incomplete", ReplayVersion, h->gameplay);
}

// Example: horizontal 1, vertical -1, shot on and dash off give 2 | 0 << 2 | 1 << 4 = 0x12.
int controls_code(const PlayerControls* c) {
  return (c->horizontal + 1) | ((c->vertical + 1) << 2) | ((c->shot != 0) << 4) |
         ((c->dash != 0) << 5);
}

int controls_of_code(int code, PlayerControls* out) {
  const int horizontal = code & 3;
  const int vertical = (code >> 2) & 3;
  // A two-bit field of 3 is refused, so directions come back only as -1, 0 or 1, and bits above
  // the sixth are refused as well.
  if (code < 0 || code > 0x3F || horizontal == 3 || vertical == 3)
    return 0;
  *out = PlayerControls{horizontal - 1, vertical - 1, (code >> 4) & 1, (code >> 5) & 1};
  return 1;
}

uint32_t replay_checksum(const unsigned char* data, long n) {
  return checksum_end(checksum_more(checksum_start(), data, n));
}

// Adds up the same entries that encode_replay_start writes: one length byte, the name, four size
// bytes and the carried bytes for each Recorded global.
int world_section_bytes() {
  int n = 0;
  for (int i = 0; i < world_global_count(); i++)
    if (world_global_role(i) == Recorded)
      n += 1 + static_cast<int>(strlen(world_global_name(i))) + 4 + world_global_carried_size(i);
  return n;
}

// Expects a world section that has already passed check_world_layout. It steps over each stored
// name and size without checking them and hands each global's bytes to take_carried_global in
// table order.
void put_recorded_world(const unsigned char* p) {
  for (int i = 0; i < world_global_count(); i++) {
    if (world_global_role(i) != Recorded)
      continue;
    p += 1 + p[0] + 4;
    take_carried_global(i, p);
    p += world_global_carried_size(i);
  }
}

// out needs room for ReplayHeaderBytes + world_section_bytes() bytes. The gameplay field is this
// build's GameplayVersion, not h->gameplay, and the world count and size come from this build's
// table.
void encode_replay_start(const ReplayHeader* h, const WorldSnapshot* world, unsigned char* out) {
  memset(out, 0, ReplayHeaderBytes);
  memcpy(out, ReplayMagic, ReplayMagicBytes);
  put_u32(out + VersionAt, ReplayVersion);
  put_u32(out + EndingAt, static_cast<uint32_t>(h->ending));
  put_u32(out + StartStageAt, static_cast<uint32_t>(h->start_stage));
  put_u32(out + StartLivesAt, static_cast<uint32_t>(h->start_lives));
  put_u32(out + StartCoinsAt, static_cast<uint32_t>(h->start_coins));
  put_u32(out + RandomAt, h->random_state);
  put_u64(out + DifficultyAt, bits_of(h->start_difficulty));
  put_u64(out + TimetableAt, h->timetable);
  put_u32(out + FinalScoreAt, static_cast<uint32_t>(h->final_score));
  put_u32(out + FinalStageAt, static_cast<uint32_t>(h->final_stage));
  put_u32(out + TicksAt, static_cast<uint32_t>(h->ticks));
  put_u32(out + RunCountAt, static_cast<uint32_t>(h->run_count));
  put_u64(out + DateAt, static_cast<uint64_t>(h->date));
  const uint32_t recorded = recorded_global_count();
  put_u32(out + WorldCountAt, recorded);
  put_u32(out + WorldBytesAt, static_cast<uint32_t>(world_section_bytes()));
  put_u32(out + RunsBytesAt, static_cast<uint32_t>(h->runs_bytes));
  put_u32(out + GameplayAt, GameplayVersion);

  // Entries follow in table order, the order that check_world_layout and put_recorded_world step
  // through.
  unsigned char* p = out + ReplayHeaderBytes;
  for (int i = 0; i < world_global_count(); i++) {
    if (world_global_role(i) != Recorded)
      continue;
    const char* name = world_global_name(i);
    const int name_bytes = static_cast<int>(strlen(name));
    const int global_bytes = world_global_carried_size(i);
    p[0] = static_cast<unsigned char>(name_bytes);
    memcpy(p + 1, name, static_cast<size_t>(name_bytes));
    put_u32(p + 1 + name_bytes, static_cast<uint32_t>(global_bytes));
    p += 1 + name_bytes + 4;
    carry_world_global(i, world, p);
    p += global_bytes;
  }
}

// Writes the code and at least one length byte, since the loop runs once even for a length of 0.
// Code 5 with length 300 gives 05 AC 02 and returns 3.
int encode_run(int code, int length, unsigned char* out) {
  out[0] = static_cast<unsigned char>(code);
  uint32_t value = static_cast<uint32_t>(length);
  int n = 1;
  do {
    unsigned char b = value & 0x7F;
    value >>= LengthBits;
    if (value != 0)
      b |= 0x80;
    out[n++] = b;
  } while (value != 0);
  return n;
}

int decode_replay(const unsigned char* data, long length, ReplayHeader* h,
                  const unsigned char** world, const unsigned char** runs, char* error, int size) {
  long body = 0;
  // The whole file is in memory, so its length serves both as the bytes available for the header
  // and as the file's size.
  if (!read_head(data, length, length, h, &body, error, size))
    return 0;
  // The checksum is compared before any field is range-checked, so damage anywhere in the covered
  // bytes is reported as a checksum mismatch.
  if (get_u32(data + body) != replay_checksum(data, body))
    return refuse_replay(error, size, "is damaged: its checksum does not match its bytes");
  if (!check_header(h, error, size))
    return 0;
  // Only files of exactly this build's gameplay version pass.
  if (h->gameplay < GameplayVersion)
    return refuse_replay(error, size,
                         "was recorded by an earlier version of the game (gameplay %d, this build's %d): "
                         "its score cannot be checked here",
                         h->gameplay, GameplayVersion);
  if (h->gameplay > GameplayVersion)
    return refuse_replay(error, size,
                         "was recorded by a later version of the game (gameplay %d, this build's %d)",
                         h->gameplay, GameplayVersion);
  // read_head already made the file's length match this size, so the world and the runs both lie
  // inside data.
  const long world_bytes = get_u32(data + WorldBytesAt);
  const uint32_t count = get_u32(data + WorldCountAt);
  if (!check_world_layout(data + ReplayHeaderBytes, world_bytes, count, error, size))
    return 0;
  *world = data + ReplayHeaderBytes;
  *runs = data + ReplayHeaderBytes + world_bytes;
  // The runs start just past the world section; their check gives decode_replay its result.
  return check_runs(*runs, h, error, size);
}

int read_replay_header(const char* path, ReplayHeader* h, char* error, int size) {
  FILE* f = fopen(path, "rb");
  if (f == nullptr)
    return refuse_replay(error, size, "cannot be opened: %s", strerror(errno));
  // One buffer serves both the header read and the later chunks of the checksum pass.
  unsigned char chunk[16 * 1024];
  long length = -1;
  // The length comes from seeking to the end. If it cannot be found or the header read fails, the
  // file is refused with errno's message.
  if (fseek(f, 0, SEEK_END) == 0)
    length = ftell(f);
  size_t head = 0;
  if (length >= 0 && fseek(f, 0, SEEK_SET) == 0)
    head = fread(chunk, 1, ReplayHeaderBytes, f);
  long body = 0;
  int ok = length >= 0 && !ferror(f)
               ? read_head(chunk, static_cast<long>(head), length, h, &body, error, size)
               : refuse_replay(error, size, "cannot be read: %s", strerror(errno));
  // The checksum covers the header bytes already in chunk, then the rest of the body, at most 16
  // KiB per read.
  if (ok) {
    uint32_t sum = checksum_start();
    sum = checksum_more(sum, chunk, static_cast<long>(head));
    long left = body - static_cast<long>(head);
    while (ok && left > 0) {
      const size_t n = fread(chunk, 1, left < static_cast<long>(sizeof chunk) ? left : sizeof chunk, f);
      // A read of 0 bytes before the body ends stops the loop through ok; adding 0 bytes to the
      // sum changes nothing.
      if (n == 0)
        ok = refuse_replay(error, size, "cannot be read to its end");
      sum = checksum_more(sum, chunk, static_cast<long>(n));
      left -= static_cast<long>(n);
    }
    unsigned char stored[ReplayChecksumBytes];
    if (ok && fread(stored, 1, sizeof stored, f) != sizeof stored)
      ok = refuse_replay(error, size, "cannot be read to its end");
    if (ok && get_u32(stored) != checksum_end(sum))
      ok = refuse_replay(error, size, "is damaged: its checksum does not match its bytes");
    // As in decode_replay, the fields are range-checked only after the checksum has matched.
    ok = ok && check_header(h, error, size);
  }
  // Once the file has been opened, it is closed on every path.
  fclose(f);
  return ok;
}

// left starts at 0, so the first next_tick_code reads the first run; code stays -1 until then.
void start_runs(RunCursor* c, const unsigned char* runs, int runs_bytes) {
  *c = RunCursor{runs, runs + runs_bytes, -1, 0};
}

int next_tick_code(RunCursor* c) {
  // A new run is read only when the current one is used up. Example: runs (code 5, 3 ticks) then
  // (code 0, 1 tick) give 5, 5, 5, 0, and then -1 once the bytes end.
  if (c->left == 0) {
    int code = 0;
    int length = 0;
    const int used = read_run(c->at, c->end, &code, &length);
    // A stored length below 1 also ends the walk with -1.
    if (used == 0 || length < 1)
      return -1;
    c->at += used;
    c->code = code;
    c->left = length;
  }
  c->left--;
  return c->code;
}
