// The stage tools' files: every read bounded, and outputs that appear
// together or not at all (each written to a temporary file beside it and
// put in place only when every one was written).
#pragma once
#include <string>
#include <vector>

// No file the tools read is larger: a stage source is a few kilobytes, a
// timetable 80,000 bytes.
const size_t MostFileBytes = 16u << 20;

// Reads the whole file into bytes; 0 with the reason in error when it cannot
// be read or holds more than MostFileBytes.
int read_whole_file(const std::string& path, std::string* bytes, std::string* error);

struct Output {
  std::string what;    // "data file", "timeline picture", ...
  std::string target;  // where it goes (a link's target for a link)
  std::string temp;    // where it is written first
};

struct OutputSet {
  std::vector<Output> outputs;
};

// Adds an output and creates its temporary file; returns the temporary
// file's path, or "" with the reason in error (naming the output) when the
// target is no regular file or nothing can be written beside it.
std::string plan_output(OutputSet* set, const std::string& what, const std::string& path, std::string* error);
// plan_output, then bytes into the temporary file; 0 with error on failure.
int write_output(OutputSet* set, const std::string& what, const std::string& path, const std::string& bytes,
                 std::string* error);
// Puts every temporary file in the place of its target; a target that holds
// the same bytes already is left untouched, so nothing that depends on it is
// rebuilt. 0 with error naming the output when one cannot be put in place.
int commit_outputs(OutputSet* set, std::string* error);
// Removes every temporary file that is left.
void discard_outputs(OutputSet* set);

// Flushes standard output; 0 after a message on standard error when
// anything written to it was lost (a full disk, a closed pipe).
int standard_output_ok(const char* program);
