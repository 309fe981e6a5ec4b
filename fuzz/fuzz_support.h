// What the fuzz targets share: a working folder of their own for the files
// an input becomes, and the stop on a broken rule.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// For one input: changes into the target's own working folder (made at the
// first use, on tmpfs when there is one, so that saves cost no disk),
// emptied first; back to the folder the fuzzer was started in at the end,
// so that the fuzzer's own relative paths keep working.
class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

 private:
  int back_ = -1;
};

void write_bytes(const char* path, const uint8_t* data, size_t size);
// The whole file; "" when there is none.
std::string read_bytes(const char* path);

// A rule the program broke on this input: said in the sanitizers' report,
// then an abort, which libFuzzer reports as a finding and keeps the input.
[[noreturn]] void broken_rule(const char* file, int line, const char* rule);
#define FUZZ_CHECK(rule) ((rule) ? (void)0 : broken_rule(__FILE__, __LINE__, #rule))
