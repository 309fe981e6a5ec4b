/*
 * Reads stage source text into SourceStage entries and writes a stage's records back as source.
 * parse_stage_source splits each line into words and collects the raw words of one entry in a
 * PendingEntry until the next entry or stage line. finish_entry then resolves every field through
 * the name tables and the number parsers, and reports problems to Diagnostics. stage_source_text
 * goes the other way, and double_text prints numbers that parse_double reads back to the same
 * bits, so a table survives a round trip through source.
 */
#include "stage_source.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "prefs/printable.h"
#include "stage_data.h"
#include "stage_names.h"

namespace {

// How much of a source word a message quotes.
const size_t QuotedBytes = 64;

// Indexed by the Field* constants; tick and type are written by position on an entry line, and the
// rest as name=value.
const char* const field_names[FieldCount] = {"tick",   "type",   "look",     "start_age", "pos",
                                             "vel",    "aux",    "param1",   "interval",  "lifetime"};

struct RawField {
  std::string text;
  int line = 0;
};

struct PendingEntry {
  std::string file;
  int line = 0;
  RawField fields[FieldCount];
};

// Base 0 follows strtoll, so 0x1A is 26 and 010 is octal 8. Overflow sets errno and is refused,
// and so is any value outside int.
int parse_int(const std::string& s, long long* out) {
  if (s.empty()) return 0;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 0);
  // The whole word: a NUL inside it must not end the number early.
  if (errno != 0 || end != s.c_str() + s.size()) return 0;
  if (v < INT_MIN || v > INT_MAX) return 0;
  *out = v;
  return 1;
}

int parse_double(const std::string& s, double* out) {
  if (s.empty()) return 0;
  // Exactly 0x plus 16 hex digits is taken as the raw bits of the double, which is the form
  // double_text gives a NaN, so the payload survives. Other text goes to strtod, which must use
  // every character.
  if (s.size() == 18 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    unsigned long long bits = 0;
    for (int i = 2; i < 18; i++) {
      int c = std::tolower((unsigned char)s[i]);
      if (!std::isxdigit(c)) return 0;
      bits = bits * 16 + (unsigned)(std::isdigit(c) ? c - '0' : c - 'a' + 10);
    }
    std::memcpy(out, &bits, sizeof *out);
    return 1;
  }
  char* end = nullptr;
  *out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

// A whole number written as a name of its domain or as a number.
int resolve_int(const PendingEntry& p, int field, int domain, int* out, Diagnostics* diag) {
  const RawField& f = p.fields[field];
  if (f.line == 0) {
    *out = 0;
    return 1;
  }
  int named = 0;
  // A word holding a NUL would be compared by the C string search only up to that NUL, so such a
  // word is never taken as a name.
  const bool whole_name = f.text.find('\0') == std::string::npos;
  if (whole_name && value_of_name(domain, f.text.c_str(), &named)) {
    *out = named;
    return 1;
  }
  long long v = 0;
  if (parse_int(f.text, &v)) {
    *out = (int)v;
    return 1;
  }
  std::string what = domain == DomainNumber ? "a whole number" : "a name or a whole number";
  const char* near = nearest_name(domain, f.text.c_str());
  if (near) what += std::string(" (did you mean ") + near + "?)";
  diag->add(p.file, f.line, field_names[field], "\"" + printable(f.text, QuotedBytes) + "\" is not " + what);
  return 0;
}

int resolve_vec(const PendingEntry& p, int field, Vec3* out, Diagnostics* diag) {
  const RawField& f = p.fields[field];
  *out = Vec3{0, 0, 0};
  if (f.line == 0) return 1;
  double c[3];
  size_t start = 0;
  for (int i = 0; i < 3; i++) {
    size_t comma = f.text.find(',', start);
    // Parts 0 and 1 must end at a comma and part 2 must not. E.g. "1,2" stops at part 1 and
    // "1,2,3,4" stops at part 2; both are reported.
    if ((i < 2) != (comma != std::string::npos)) break;
    std::string part = f.text.substr(start, i < 2 ? comma - start : std::string::npos);
    if (!parse_double(part, &c[i])) break;
    if (i == 2) {
      *out = Vec3{c[0], c[1], c[2]};
      return 1;
    }
    start = comma + 1;
  }
  diag->add(p.file, f.line, field_names[field], "\"" + printable(f.text, QuotedBytes) + "\" is not three numbers x,y,z");
  return 0;
}

int finish_entry(const PendingEntry& p, SourceStage* stage, Diagnostics* diag) {
  SourceEntry s{};
  s.line = p.line;
  // A field that was not given points at the entry's own line, so later checks can still name a
  // line.
  for (int i = 0; i < FieldCount; i++) s.field_line[i] = p.fields[i].line ? p.fields[i].line : p.line;
  SpawnEntry& e = s.entry;
  int ok = resolve_int(p, FieldTick, DomainNumber, &e.trigger_tick, diag);
  ok &= resolve_int(p, FieldType, DomainType, &e.type, diag);
  const TypeInfo* info = type_info(e.type);
  int look_domain = info ? info->look_domain : DomainNumber;
  const int look_ok = resolve_int(p, FieldLook, look_domain, &e.look, diag);
  ok &= look_ok;
  ok &= resolve_int(p, FieldStartAge, DomainNumber, &e.start_age, diag);
  ok &= resolve_vec(p, FieldPos, &e.pos, diag);
  ok &= resolve_vec(p, FieldVel, &e.vel, diag);
  ok &= resolve_vec(p, FieldAux, &e.aux, diag);
  // A spawner's param1 is named in the domain of what it spawns: unknown
  // when the look itself could not be read, so it is not judged then.
  if (look_domain != DomainType || look_ok)
    ok &= resolve_int(p, FieldParam1, look_domain == DomainType ? spawned_look_domain(e.look) : DomainNumber,
                      &e.param1, diag);
  ok &= resolve_int(p, FieldInterval, DomainNumber, &e.interval, diag);
  ok &= resolve_int(p, FieldLifetime, DomainNumber, &e.lifetime, diag);
  // Kept even when unreadable, so that the stage's form is still judged
  // without a wrong entry count.
  s.unreadable = !ok;
  stage->entries.push_back(s);
  return ok;
}

std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace((unsigned char)line[i])) i++;
    size_t start = i;
    while (i < line.size() && !std::isspace((unsigned char)line[i])) i++;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// N from a file name ending in "stageN.stg", or -1.
int stage_from_file_name(const std::string& file) {
  size_t slash = file.find_last_of('/');
  std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
  // Only exactly stageN.stg with N from 0 to 7 counts: stage3.stg gives 3, and stage12.stg or
  // Stage3.stg gives -1.
  if (base.size() == 10 && base.compare(0, 5, "stage") == 0 && base.compare(6, 4, ".stg") == 0 &&
      base[5] >= '0' && base[5] <= '7')
    return base[5] - '0';
  return -1;
}

int field_index(const std::string& name) {
  // Starts at FieldLook because tick and type are positional and cannot be given as name=value.
  for (int i = FieldLook; i < FieldCount; i++)
    if (name == field_names[i]) return i;
  return -1;
}

}  // namespace

const char* field_name(int field) { return field >= 0 && field < FieldCount ? field_names[field] : "?"; }

std::string printable(const std::string& text, size_t most) {
  std::string out;
  for (size_t i = 0; i < text.size() && i < most; i++) {
    char quoted[PrintableByteSize];
    printable_byte((unsigned char)text[i], quoted);
    out += quoted;
  }
  if (text.size() > most) out += "...";
  return out;
}

void Diagnostics::add(const std::string& file, int line, const char* field, const std::string& text) {
  std::string m = file + ":" + std::to_string(line) + ": ";
  if (field && *field) m += std::string(field) + ": ";
  errors.push_back(printable(m + text));
}

int parse_stage_source(const std::string& file, const std::string& text, std::vector<SourceStage>* stages,
                       Diagnostics* diag) {
  // The return value counts only the errors this file added.
  size_t errors_before = diag->errors.size();
  SourceStage* current = nullptr;
  PendingEntry pending;
  int have_pending = 0;
  auto flush = [&]() {
    if (have_pending && current) finish_entry(pending, current, diag);
    have_pending = 0;
  };
  int line_no = 0;
  size_t pos = 0;
  // The <= reads the last line even when there is no final newline; pos is then set past the end,
  // which stops the loop.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
    line_no++;
    // A # starts a comment anywhere on a line, even inside a word.
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::vector<std::string> words = split_words(line);
    if (words.empty()) continue;
    if (words[0] == "stage") {
      // The pending entry belongs to the previous stage, and it must be finished before push_back,
      // which may move the vector that current points into.
      flush();
      long long n = -1;
      if (words.size() != 2 || !parse_int(words[1], &n) || n < 0 || n > 7) {
        diag->add(file, line_no, "stage", "write \"stage N\" with N from 0 to 7");
        // With current cleared, a later entry line takes its stage from the file name, or ends
        // parsing with an error.
        current = nullptr;
        continue;
      }
      stages->push_back(SourceStage{file, (int)n, line_no, {}});
      current = &stages->back();
      continue;
    }
    size_t first_field = 0;
    // A first word without = starts an entry; a first word with = continues the pending entry,
    // which is how the wrapped lines of stage_source_text read back.
    if (words[0].find('=') == std::string::npos) {
      flush();
      if (!current) {
        int n = stage_from_file_name(file);
        if (n < 0) {
          diag->add(file, line_no, "stage", "no \"stage N\" line before the first entry");
          return (int)(diag->errors.size() - errors_before);
        }
        stages->push_back(SourceStage{file, n, 1, {}});
        current = &stages->back();
      }
      if (words.size() < 2) {
        diag->add(file, line_no, "type", "an entry starts with its tick and its type");
        // Nothing is pending after this, so the field lines that follow are reported as well.
        continue;
      }
      pending = PendingEntry{};
      pending.file = file;
      pending.line = line_no;
      pending.fields[FieldTick] = RawField{words[0], line_no};
      pending.fields[FieldType] = RawField{words[1], line_no};
      have_pending = 1;
      first_field = 2;
    } else if (!have_pending) {
      diag->add(file, line_no, "", "a field line with no entry before it");
      continue;
    }
    for (size_t i = first_field; i < words.size(); i++) {
      size_t eq = words[i].find('=');
      std::string name = eq == std::string::npos ? words[i] : words[i].substr(0, eq);
      int f = field_index(name);
      // The word is skipped, and the other words of the line are still read.
      if (eq == std::string::npos || f < 0) {
        diag->add(file, line_no, printable(name, QuotedBytes).c_str(),
                  "unknown field (fields: look start_age pos vel aux param1 interval lifetime)");
        continue;
      }
      // The first value of a repeated field is kept.
      if (pending.fields[f].line) {
        diag->add(file, line_no, name.c_str(), "given twice");
        continue;
      }
      pending.fields[f] = RawField{words[i].substr(eq + 1), line_no};
    }
  }
  flush();
  return (int)(diag->errors.size() - errors_before);
}

std::string double_text(double v) {
  if (std::isnan(v)) {
    unsigned long long bits;
    std::memcpy(&bits, &v, sizeof bits);
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%016llx", bits);
    return buf;
  }
  char buf[64];
  // Whole numbers below 1e15 print with no point or exponent, e.g. 250 as 250. A -0.0 is left to
  // %g so that its sign shows.
  if (v == std::floor(v) && std::fabs(v) < 1e15 && !(v == 0 && std::signbit(v))) {
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
  }
  // Otherwise the fewest significant digits that read back to the same value and sign are used;
  // e.g. 0.1 stops at one digit, and an infinity gives inf.
  for (int digits = 1; digits <= 17; digits++) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v && std::signbit(std::strtod(buf, nullptr)) == std::signbit(v)) break;
  }
  return buf;
}

namespace {

int vec_is_zero(const Vec3& v) {
  const double c[3] = {v.x, v.y, v.z};
  for (double d : c)
    if (d != 0 || std::signbit(d)) return 0;
  return 1;
}

std::string int_text(int domain, int v) {
  const char* name = name_of_value(domain, v);
  return name ? name : std::to_string(v);
}

std::string vec_text(const Vec3& v) { return double_text(v.x) + "," + double_text(v.y) + "," + double_text(v.z); }

}  // namespace

std::string stage_source_text(int stage, const SpawnEntry* records, int count) {
  int used = count;
  while (used > 0 && record_is_zero(records[used - 1])) used--;
  std::string out = "# Stage " + std::to_string(stage) + ": " + stage_title(stage) + " / " +
                    stage_subtitle(stage) + "\nstage " + std::to_string(stage) + "\n\n";
  for (int i = 0; i < used; i++) {
    const SpawnEntry& e = records[i];
    const TypeInfo* info = type_info(e.type);
    int look_domain = info ? info->look_domain : DomainNumber;
    int param_domain = look_domain == DomainType ? spawned_look_domain(e.look) : DomainNumber;
    std::vector<std::string> parts;
    // Only nonzero fields are written, because a field that is absent reads back as zero.
    if (e.look) parts.push_back("look=" + int_text(look_domain, e.look));
    if (e.start_age) parts.push_back("start_age=" + std::to_string(e.start_age));
    if (!vec_is_zero(e.pos)) parts.push_back("pos=" + vec_text(e.pos));
    if (!vec_is_zero(e.vel)) parts.push_back("vel=" + vec_text(e.vel));
    if (!vec_is_zero(e.aux)) parts.push_back("aux=" + vec_text(e.aux));
    if (e.param1) parts.push_back("param1=" + int_text(param_domain, e.param1));
    if (e.interval) parts.push_back("interval=" + std::to_string(e.interval));
    if (e.lifetime) parts.push_back("lifetime=" + std::to_string(e.lifetime));
    char head[64];
    // The tick is padded to 6 columns and the type to 16, which makes 23 characters.
    std::snprintf(head, sizeof head, "%-6d %-16s", e.trigger_tick, int_text(DomainType, e.type).c_str());
    std::string line = head;
    for (const std::string& p : parts) {
      // Lines are wrapped before 96 columns. A continuation line starts with 24 spaces and a
      // name=value word, which the parser reads as a field line of this entry. A line that is
      // still only indentation is never broken, so an overlong part stays on it.
      if (line.size() + 1 + p.size() > 96 && line.find_first_not_of(' ') < line.size()) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
        line = std::string(24, ' ');
      } else if (line.back() != ' ') {
        line += ' ';
      }
      line += p;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}
