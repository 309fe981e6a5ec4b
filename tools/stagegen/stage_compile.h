// From source files to the table: reading, checking, assembling.
#pragma once
#include <string>
#include <vector>

#include "stage_data.h"
#include "stage_source.h"

// Source files named on a command line: a folder stands for its *.stg files,
// in name order.
std::vector<std::string> source_files(const std::vector<std::string>& args, Diagnostics* diag);

// Reads, checks (unless unchecked) and assembles the eight stages into table
// (zero-filled first). With checks every stage 0..7 must be given once.
// Returns 1 when no error was found.
int compile_sources(const std::vector<std::string>& files, int unchecked, ScheduleTable& table,
                    std::vector<SourceStage>* stages, Diagnostics* diag);
