// Runs braxelsetting in the current folder with the given standard input and
// collects what it prints, and the text helpers the expectations are built with.
#pragma once
#include <string>

struct ToolRun {
  std::string out;     // bytes on standard output
  int exit_code = -1;  // -1 when it did not exit normally
  bool timed_out = false;
};

// Standard output is a pipe.
ToolRun run_tool(const std::string& input);
// Standard output is a pseudo-terminal (raw, so bytes arrive as written) and
// LC_ALL is set to locale; standard input is still a pipe.
ToolRun run_tool_on_terminal(const std::string& input, const char* locale);

// UTF-8 text as Shift-JIS (code page 932) bytes.
std::string sjis(const std::string& utf8);
