// The timetable as text: one entry per line (continued on lines that start
// with a field), named fields, symbolic names, comments. Reading it into
// entries, and writing entries back as text.
#pragma once
#include <string>
#include <vector>

#include "stage/schedule.h"

enum EntryField {
  FieldTick = 0,
  FieldType,
  FieldLook,
  FieldStartAge,
  FieldPos,
  FieldVel,
  FieldAux,
  FieldParam1,
  FieldInterval,
  FieldLifetime,
  FieldCount
};

// The field's name in the source ("tick" and "type" are written positionally).
const char* field_name(int field);

struct SourceEntry {
  SpawnEntry entry;
  int line;                     // where the entry starts
  int field_line[FieldCount];   // where each field was written; the entry's line if left out
  int unreadable;               // a field could not be read (and was reported); its value is 0
};

struct SourceStage {
  std::string file;
  int stage;  // 0..7
  int line;   // of its "stage" line, or 1
  std::vector<SourceEntry> entries;
};

// Source text as a message quotes it: control bytes (a NUL too) as \xNN,
// and cut after most bytes with "..." (a source may hold a word of a
// megabyte).
std::string printable(const std::string& text, size_t most = std::string::npos);

// Messages name the file, the line and the field: "file:line: field: text",
// with control bytes written as \xNN.
struct Diagnostics {
  std::vector<std::string> errors;
  void add(const std::string& file, int line, const char* field, const std::string& text);
};

// Reads one source file. A file holds one or more stages, each opened by a
// "stage N" line; a file without one takes N from its name (stageN.stg).
// Returns the number of errors added.
int parse_stage_source(const std::string& file, const std::string& text,
                       std::vector<SourceStage>* stages, Diagnostics* diag);

// The source text of one stage's records: every record up to the last one that
// is not all zeros. Compiling it gives the same records back, bit for bit.
std::string stage_source_text(int stage, const SpawnEntry* records, int count);
// Shortest decimal text that reads back as exactly this double; raw bits
// (0x followed by 16 hex digits) for a NaN.
std::string double_text(double v);
